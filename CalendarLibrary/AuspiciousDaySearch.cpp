#include "AuspiciousDaySearch.h"

#include "CalendarDomain.h"
#include "ChineseCalendarConvert.h"
#include "Tables.h"

#include <algorithm>
#include <optional>

namespace AuspiciousDaySearch {

namespace {

// Long names, each followed by one space, as the day page's lists read.
std::string listText(const almanac::TermList<Activity, k_activity_count>& activities) {
    std::string list;
    for (Activity a : activities) {
        list += ChineseCalendarConvert::activityNames(a).first;
        list += ' ';
    }
    return list;
}

bool inDomain(int year) {
    return year >= CalendarDomain::firstYear && year <= CalendarDomain::lastYear;
}

int lastYearOf(const Query& query) {
    return query.toYear == 0 ? query.year : query.toYear;
}

bool valid(const Query& query) {
    const int last = lastYearOf(query);
    return inDomain(query.year) && inDomain(last) && last >= query.year && query.month >= 0 &&
           query.month <= 12;
}

std::optional<LocalDateTime> lastDayTested(const Query& query) {
    if (!valid(query))
        return std::nullopt;
    const int year = lastYearOf(query), month = query.month == 0 ? 12 : query.month;
    return LocalDateTime::fromCivil(year, month, LocalDateTime::daysInMonth(year, month));
}

} // namespace

bool matches(const Query& query, const almanac::Day& day) noexcept {
    const int score = day.scores[std::size_t(query.activity)];
    return qualifies(query.suitable, score, !day.warnings.empty()) &&
           std::ranges::none_of(query.notClashing,
                                [&day](int year) { return day.clashesBirthYear(year); });
}

Day found(const Query& query, const almanac::Day& day) {
    return {day.moment, day.scores[std::size_t(query.activity)],
            listText(query.suitable ? day.suitable : day.unsuitable),
            std::string(day.lunarMonthWord()), std::string(day.lunarDayWord())};
}

std::vector<Day> run(const Query& query) {
    auto days = run(query, *almanac::Tables::shared());
    // The walk of the search screen leaves the calendar state on the last day
    // it tested, as a walk of setDate calls would.
    if (const auto last = lastDayTested(query))
        ChineseCalendarConvert::setDate(*last);
    return days;
}

std::vector<Day> run(const Query& query, const almanac::Tables& tables) {
    std::vector<Day> days;
    if (!valid(query))
        return days;
    for (int year = query.year; year <= lastYearOf(query); ++year) {
        const int firstMonth = query.month == 0 ? 1 : query.month;
        const LocalDateTime from = LocalDateTime::fromCivil(year, firstMonth, 1);
        const LocalDateTime to =
            query.month == 0
                ? LocalDateTime::fromCivil(year, 12, 31)
                : LocalDateTime::fromCivil(year, query.month,
                                           LocalDateTime::daysInMonth(year, query.month));
        for (LocalDateTime d = from; d <= to; d = d.addDays(1)) {
            const almanac::Day day = almanac::day(d, tables);
            if (matches(query, day))
                days.push_back(found(query, day));
        }
    }
    return days;
}

} // namespace AuspiciousDaySearch
