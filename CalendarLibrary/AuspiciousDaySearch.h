#pragma once

#include "Activity.h"
#include "LocalDateTime.h"

#include <string>
#include <vector>

// The days of one year, or of one month of it, that suit (宜) or do not suit
// (忌) one activity: the walk behind both almanac-cli's search and the app's.
//
//   const auto days = AuspiciousDaySearch::run(
//       {.year = 2024, .month = 3, .activity = Activity::trade, .suitable = true});
//   days.front().date       // 2024-03-01 00:00
//   days.front().score      // 2, the score of 開市 that day
//   days.front().list       // "開市 交易 立契 興造 動土 ... 解除 " (getgood)
//   days.front().monthWord  // "正月"
//   days.front().dayWord    // "廿一"
//
// Each day is set on ChineseCalendarConvert at 00:00 and judged by qualifies()
// on its score and on whether getdaywarning() finds a day warning; a day that
// clashes with one of the query's birth years is passed over.
// The engine is left on the last day tested, the last of the year or month;
// nothing restores the date it had before.
namespace AuspiciousDaySearch {

struct Query {
    int year = 0;  // within CalendarDomain
    int month = 0; // 1-12, or 0 for the whole year
    Activity activity = Activity::pray;
    bool suitable = true; // 宜; false searches 忌
    // Birth years of people whose clashing days are left out
    // (ChineseCalendarConvert::clashesbirthyear).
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

// The qualifying days in date order. A year outside CalendarDomain or a
// month outside 0-12 finds nothing and leaves the engine's date alone.
std::vector<Day> run(const Query& query);

} // namespace AuspiciousDaySearch
