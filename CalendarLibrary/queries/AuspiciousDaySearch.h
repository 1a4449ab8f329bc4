#pragma once

#include "Day.h"
#include "core/LocalDateTime.h"
#include "rules/Activity.h"

#include <string>
#include <vector>

// The days of one year, or of one month of it, that suit (宜) or do not suit
// (忌) one activity: the walk behind both almanac-cli's search and the app's.
//
//   const auto days = almanac::AuspiciousDaySearch::run(
//       {.year = 2024, .month = 3, .activity = Activity::trade, .suitable = true});
//   days.front().date       // 2024-03-01 00:00
//   days.front().score      // 2, the score of 開市 that day
//   days.front().list       // "開市 交易 立契 興造 動土 ... 解除 " (getgood)
//   days.front().monthWord  // "正月"
//   days.front().dayWord    // "廿一"
//
// Each day is reckoned at 00:00 by almanac::day() and judged by qualifies()
// on its score and on whether it has a day warning; a day that clashes with
// one of the query's birth years is passed over. A query may span years:
// the month, when given, is then that month of each year.
namespace almanac::AuspiciousDaySearch {

struct Query {
    int year = 0;   // within CalendarDomain
    int month = 0;  // 1-12, or 0 for the whole year
    int toYear = 0; // the last year of a span, or 0 for `year` alone
    Activity activity = Activity::pray;
    bool suitable = true; // 宜; false searches 忌
    // Birth years of people whose clashing days are left out
    // (almanac::Day::clashesBirthYear).
    std::vector<int> notClashing{};
};

struct Day {
    LocalDateTime date; // 00:00
    int score = 0;      // of the query's activity
    // getgood() in a 宜 search, getbad() in a 忌 one: long names, each
    // followed by one space.
    std::string list;
    std::string monthWord; // getLunarMonthword()
    std::string dayWord;   // getLunarDayword()
};

// Whether a day with `score` for the activity, and with or without a day
// warning, is listed: 宜 wants 2 or more and no warning; 忌 wants -2 or less,
// warning or not.
constexpr bool qualifies(bool suitable, int score, bool warned) noexcept {
    return suitable ? score > 1 && !warned : score < -1;
}

// The qualifying days in date order, by `tables`. A year outside
// CalendarDomain, a span that ends before it starts or a month outside 0-12
// finds nothing.
std::vector<Day> run(const Query& query, const almanac::Tables& tables);
// The same by the process's tables, for the search screen: it leaves
// ChineseCalendarConvert on the last day tested (never one past the span),
// and a query that finds nothing for being out of range leaves it alone.
std::vector<Day> run(const Query& query);

// Whether a day reckoned by almanac::day() qualifies for the query.
bool matches(const Query& query, const almanac::Day& day) noexcept;

// The query's day: its score, list and lunar words.
Day found(const Query& query, const almanac::Day& day);

} // namespace almanac::AuspiciousDaySearch
