// The dates of almanac-cli's command line: a date is accepted only in the
// one form that writes it, inside the calendar; anything else is refused
// with a message that quotes it.
#include "DateArgument.h"
#include "FuzzCheck.h"
#include "TerminalText.h"
#include "core/CalendarDomain.h"

#include <cstdio>

namespace {

// The date as the command line writes it, with as much of the time as
// `length` characters hold: YYYY-MM-DD, YYYY-MM-DDTHH:MM or ...:SS.
std::string written(LocalDateTime t, std::size_t length) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year(), t.month(), t.day(),
                  t.hour(), t.minute(), t.second());
    return std::string(text, std::min(length, std::string_view(text).size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool acceptedAsDate = false;
    for (const bool dateOnly : {true, false}) {
        const auto parsed = DateArgument::parse(text, dateOnly);
        if (const auto* t = std::get_if<LocalDateTime>(&parsed)) {
            FUZZ_CHECK(almanac::CalendarDomain::contains(*t),
                       "an accepted date lies in the calendar");
            FUZZ_CHECK(written(*t, text.size()) == text, "an accepted date is written as given");
            FUZZ_CHECK(text.size() == 10 || !dateOnly, "a date alone has no time");
            FUZZ_CHECK(t->timeOfDay() % LocalDateTime::ticksPerSecond == 0, "whole seconds");
            acceptedAsDate = acceptedAsDate || dateOnly;
        } else {
            const std::string& message = std::get<std::string>(parsed);
            FUZZ_CHECK(message.find(TerminalText::quoted(text)) != std::string::npos,
                       "a refusal quotes the input as the terminal shows it");
            FUZZ_CHECK(!acceptedAsDate, "a date that is good alone is good with a time allowed");
        }
    }
    return 0;
}
