#include "additions/MoonPhases.h"

#include "core/InstantTable.h"

#include <algorithm>
#include <string>

std::optional<almanac::MoonPhases::Table>
almanac::MoonPhases::parse(std::string_view text, std::string_view resourceName) {
    return readInstantTable<Entry>(
        text, resourceName, "moon phase table", [](int phase, const Table& table) {
            if (phase > 3)
                return std::string_view("phase beyond 3");
            // A skipped phase would name the days after it wrongly.
            if (!table.empty() && phase != (table.back().phase + 1) % 4)
                return std::string_view("not the phase after the line before");
            return std::string_view();
        });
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
