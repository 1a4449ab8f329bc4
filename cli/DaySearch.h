#pragma once

#include "AuspiciousDaySearch.h"
#include "CalendarEvent.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The auspicious-day search of the command line: its arguments and its
// report. The days themselves come from AuspiciousDaySearch::run.
//
//   almanac-cli search 2024 --month 2 --activity 嫁娶 [--unsuitable] [--json]
struct DaySearch {
    AuspiciousDaySearch::Query query;

    // The search asked for by the operand YEAR and the values of --month and
    // --activity, or a one-line message saying what is wrong. The activity
    // is an index 0-19 of the search's activity list or one of its entries.
    static std::variant<DaySearch, std::string> parse(std::string_view yearText,
                                                      std::optional<std::string_view> monthText,
                                                      std::optional<std::string_view> activityText,
                                                      bool unsuitable);

    std::vector<AuspiciousDaySearch::Day> find() const { return AuspiciousDaySearch::run(query); }

    // The whole report of the days found: one line per day ("2024年2月10日
    // 宜: ...  正月  初一", or with `json` one object a line), or "no day
    // found" as text and nothing as JSON.
    std::string report(const std::vector<AuspiciousDaySearch::Day>& found, bool json) const;

    // The days found as all-day events: summary "宜: 嫁娶" (or 忌), the
    // description the day's two lists (a day warning in place of what it
    // suits) and its lunar date. Sets the engine to each day in turn.
    std::vector<CalendarEvent> events(const std::vector<AuspiciousDaySearch::Day>& found) const;
};
