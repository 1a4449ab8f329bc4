#include "AlmanacCli.h"

#include "CalendarDomain.h"
#include "ChineseCalendarConvert.h"
#include "CommandLine.h"
#include "DayReport.h"
#include "EngineHooks.h"
#include "ICalendarFile.h"
#include "UncertainDays.h"
#include "WholeFile.h"

#include <ctime>

namespace {

LocalDateTime localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LocalDateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                    local.tm_hour, local.tm_min,
                                    local.tm_sec > 59 ? 59 : local.tm_sec);
}

// One line on `err`: a control character quoted from the command line (a
// line break inside an argument) is written as \xNN so it cannot start a
// second line.
void complain(std::FILE* err, const std::string& what) {
    std::string line = "almanac-cli: ";
    for (const char c : what) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        } else
            line += c;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), err);
}

// Writes what has gathered in `buffer` and empties it; false on a write error.
bool flush(std::string& buffer, std::FILE* out) {
    const bool ok = std::fwrite(buffer.data(), 1, buffer.size(), out) == buffer.size();
    buffer.clear();
    return ok;
}

} // namespace

int AlmanacCli::run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    // The engine's information lines (a term missing at the ends of the
    // table) are for app developers; its errors explain a failure here.
    EngineHooks::setLogSink([err](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error)
            complain(err, text);
    });
    auto parsed = CommandLine::parse(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        complain(err, *error);
        return exitUsage;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    if (line.command == CommandLine::Command::Help) {
        const auto help = CommandLine::helpText();
        std::fwrite(help.data(), 1, help.size(), out);
        return std::fflush(out) == 0 ? exitOk : exitFailure;
    }

    LocalDateTime from = line.from.value_or(LocalDateTime());
    if (line.command == CommandLine::Command::Day && !line.from) {
        from = localNow();
        if (!CalendarDomain::contains(from)) {
            complain(err, "today (" + from.toIsoString() +
                              ") is outside 1900-01-01 ... 2100-12-31; give a DATE");
            return exitUsage;
        }
    }
    const LocalDateTime to = line.command == CommandLine::Command::Days ? *line.to : from;

    // Without the solar-term table every term would read as missing; say so
    // instead of printing an almanac that looks complete.
    ChineseCalendarConvert::init();
    if (!ChineseCalendarConvert::initcompleted) {
        complain(err, "the solar-term table could not be loaded");
        return exitFailure;
    }

    // Nor would a day without its lists of uncertain days be known plain.
    if (line.command != CommandLine::Command::Search && !UncertainDays::available()) {
        complain(err, "the lists of uncertain days could not be loaded");
        return exitFailure;
    }

    if (line.command == CommandLine::Command::Search) {
        const auto found = line.search->find();
        // The file first: when it cannot be written, nothing goes to `out`.
        if (line.icsFile) {
            std::string error;
            const auto calendar =
                ICalendarFile::text(line.search->events(found), std::time(nullptr), error);
            if (!calendar || !WholeFile::write(*line.icsFile, *calendar, error)) {
                complain(err, "could not write the iCalendar file: " + error);
                return exitFailure;
            }
        }
        std::string report = line.search->report(found, line.json);
        if (!flush(report, out) || std::fflush(out) != 0) {
            complain(err, "could not write the output");
            return exitFailure;
        }
        return exitOk;
    }

    constexpr std::size_t k_flush_at = 1 << 20;
    std::string buffer;
    buffer.reserve(k_flush_at + 4096);
    bool ok = true;
    for (LocalDateTime t = from; t <= to && ok; t = t.addDays(1)) {
        if (line.json) {
            DayReport::appendJson(buffer, t);
            buffer += '\n';
        } else {
            if (t != from)
                buffer += '\n';
            DayReport::appendText(buffer, t);
        }
        if (buffer.size() >= k_flush_at)
            ok = flush(buffer, out);
    }
    ok = ok && flush(buffer, out) && std::fflush(out) == 0;
    if (!ok) {
        complain(err, "could not write the output");
        return exitFailure;
    }
    return exitOk;
}
