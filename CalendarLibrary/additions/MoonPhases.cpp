#include "additions/MoonPhases.h"

#include "core/EngineHooks.h"
#include "core/TableText.h"

#include <algorithm>
#include <string>

std::optional<almanac::MoonPhases::Table>
almanac::MoonPhases::parse(std::string_view text, std::string_view resourceName) {
    Table table;
    std::size_t lineNumber = 0;
    const auto fail = [&](std::string_view what) {
        almanac::EngineHooks::logError("Failed to load moon phase table " +
                                       std::string(resourceName) + ", line " +
                                       std::to_string(lineNumber) + ": " + std::string(what));
        return false;
    };
    const bool read =
        almanac::tabletext::forEachLine(text, [&](std::string_view line, std::size_t number) {
            lineNumber = number;
            std::array<int, 7> v{};
            switch (almanac::tabletext::plainNumbers(line, v)) {
            case almanac::tabletext::NumbersFault::tooFewFields:
                return fail("fewer than seven fields");
            case almanac::tabletext::NumbersFault::notPlainNumber:
                return fail("a field is not a plain number");
            case almanac::tabletext::NumbersFault::none:
                break;
            }
            if (v[0] > 3)
                return fail("phase beyond 3");
            if (!LocalDateTime::isValidCivil(v[1], v[2], v[3], v[4], v[5], v[6]))
                return fail("no such date");
            const LocalDateTime instant =
                LocalDateTime::fromCivil(v[1], v[2], v[3], v[4], v[5], v[6]);
            if (!table.empty() && instant <= table.back().at)
                return fail("not later than the line before");
            // A skipped phase would name the days after it wrongly.
            if (!table.empty() && v[0] != (table.back().phase + 1) % 4)
                return fail("not the phase after the line before");
            table.push_back({instant, v[0]});
            return true;
        });
    if (!read)
        return std::nullopt;
    return table;
}

std::optional<almanac::MoonPhases::Day> almanac::MoonPhases::of(LocalDateTime at,
                                                                const Table& table) noexcept {
    const LocalDateTime nextDay = at.date().addDays(1);
    // The last phase before the day ends: on the day itself, or the one the
    // day's stretch began with.
    const auto next = std::upper_bound(table.begin(), table.end(), at,
                                       [](LocalDateTime t, const Entry& e) { return t < e.at; });
    // The phases lie days apart: the rest of the day holds one at most.
    auto afterDay = next;
    while (afterDay != table.end() && afterDay->at < nextDay)
        ++afterDay;
    if (afterDay == table.begin() || next == table.end())
        return std::nullopt;
    const Entry& last = *std::prev(afterDay);
    const bool onTheDay = last.at.serialDay() == at.serialDay();
    const auto phase = std::size_t(last.phase);
    return Day{onTheDay ? principalNames[phase] : stretchNames[phase], next->phase,
               principalNames[std::size_t(next->phase)], next->at};
}
