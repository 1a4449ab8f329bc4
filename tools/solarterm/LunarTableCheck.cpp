#include "LunarTableCheck.h"

#include "NewMoonWriter.h"

#include "adapter/ChineseCalendarConvert.h"
#include "core/CalendarDomain.h"
#include "core/ChineseLunarTable.h"

#include <algorithm>
#include <cstdio>

namespace solarterm {
namespace {

// The new moon whose China day lies nearest `firstDay`.
const NewMoon& nearestNewMoon(std::span<const NewMoon> moons, LocalDateTime firstDay) {
    const auto after = std::lower_bound(
        moons.begin(), moons.end(), firstDay,
        [](const NewMoon& moon, LocalDateTime day) { return moon.chinaTime < day; });
    const auto distance = [firstDay](const NewMoon& moon) {
        const std::int64_t days = moon.chinaTime.serialDay() - firstDay.serialDay();
        return days < 0 ? -days : days;
    };
    if (after == moons.end())
        return moons.back();
    if (after == moons.begin() || distance(*after) <= distance(*(after - 1)))
        return *after;
    return *(after - 1);
}

std::string isoDate(LocalDateTime t) {
    return t.toIsoString().substr(0, 10);
}

std::string monthWord(int month) {
    const auto& words =
        month > 0 ? ChineseCalendarConvert::lunarm : ChineseCalendarConvert::lunarlm;
    return std::string(words[std::size_t((month > 0 ? month : -month) - 1)]);
}

// "2 min 0 s before", "4 min 10 s after": how far the instant is from the
// midnight nearest it.
std::string fromMidnight(LocalDateTime t) {
    const std::int64_t second = t.timeOfDay() / LocalDateTime::ticksPerSecond;
    const bool before = second > 43200;
    const std::int64_t away = before ? 86400 - second : second;
    char text[48];
    std::snprintf(text, sizeof text, "%lld min %lld s %s", static_cast<long long>(away / 60),
                  static_cast<long long>(away % 60), before ? "before" : "after");
    return text;
}

} // namespace

std::vector<LunarMonthDifference> lunarTableDifferences(std::span<const NewMoon> moons) {
    std::vector<LunarMonthDifference> differences;
    std::int32_t daysBefore = 0;
    for (const almanac::ChineseLunarTable::MonthSpan& month :
         almanac::ChineseLunarTable::monthSpans) {
        const LocalDateTime firstDay = almanac::CalendarDomain::firstDay.addDays(daysBefore);
        daysBefore = month.end;
        const NewMoon& moon = nearestNewMoon(moons, firstDay);
        if (moon.chinaTime.date() != firstDay)
            differences.push_back({firstDay, 1899 + month.index, month.month, moon.chinaTime});
    }
    return differences;
}

std::string differencesText(std::span<const LunarMonthDifference> differences) {
    std::string text;
    for (const LunarMonthDifference& d : differences) {
        const LocalDateTime& t = d.tableFirstDay;
        text += std::to_string(t.year()) + '\t' + std::to_string(t.month()) + '\t' +
                std::to_string(t.day()) + '\t' + std::to_string(d.lunarMonth) + '\t' +
                instantFields(d.newMoon) + '\n';
    }
    return text;
}

std::string differencesMarkdown(std::span<const LunarMonthDifference> differences) {
    std::string text = "| lunar month | first day in the table | new moon (UTC+8) | first day by "
                       "the sky | from midnight |\n|---|---|---|---|---|\n";
    for (const LunarMonthDifference& d : differences) {
        std::string instant = d.newMoon.toIsoString();
        instant[10] = ' ';
        text += "| " + std::to_string(d.lunarYear) + " " + monthWord(d.lunarMonth) + " | " +
                isoDate(d.tableFirstDay) + " | " + instant + " | " + isoDate(d.newMoon) + " | " +
                fromMidnight(d.newMoon) + " |\n";
    }
    return text;
}

} // namespace solarterm
