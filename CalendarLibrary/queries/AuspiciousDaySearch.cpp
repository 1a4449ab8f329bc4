#include "queries/AuspiciousDaySearch.h"

#include "Tables.h"
#include "adapter/ChineseCalendarConvert.h"
#include "core/CalendarDomain.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <optional>
#include <thread>

namespace almanac::AuspiciousDaySearch {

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

constexpr int k_most_threads = 64;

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

namespace {

// The qualifying days of one year of the query.
std::vector<Day> runYear(const Query& query, int year, const almanac::Tables& tables) {
    std::vector<Day> days;
    const int firstMonth = query.month == 0 ? 1 : query.month;
    const int lastMonth = query.month == 0 ? 12 : query.month;
    const LocalDateTime from = LocalDateTime::fromCivil(year, firstMonth, 1);
    const LocalDateTime to =
        LocalDateTime::fromCivil(year, lastMonth, LocalDateTime::daysInMonth(year, lastMonth));
    for (LocalDateTime d = from; d <= to; d = d.addDays(1)) {
        const almanac::Day day = almanac::day(d, tables);
        if (matches(query, day))
            days.push_back(found(query, day));
    }
    return days;
}

} // namespace

std::vector<Day> run(const Query& query, const almanac::Tables& tables) {
    if (!valid(query))
        return {};
    const int first = query.year, years = lastYearOf(query) - first + 1;
    // A span of years is walked a year a thread, on as many threads as the
    // machine has cores, and joined in year order.
    const int threads =
        std::clamp(int(std::thread::hardware_concurrency()), 1, std::min(years, k_most_threads));
    std::vector<std::vector<Day>> byYear(static_cast<std::size_t>(years));
    std::atomic<int> next = 0;
    const auto walk = [&] {
        for (int i; (i = next++) < years;)
            byYear[std::size_t(i)] = runYear(query, first + i, tables);
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(walk);
    walk();
    for (std::thread& w : workers)
        w.join();
    std::vector<Day> days;
    for (auto& year : byYear)
        days.insert(days.end(), std::make_move_iterator(year.begin()),
                    std::make_move_iterator(year.end()));
    return days;
}

} // namespace almanac::AuspiciousDaySearch
