#pragma once

#include "Activity.h"
#include "LocalDateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The auspicious-day search: the days of one year, or of one month of it,
// that suit (宜) or do not suit (忌) one of the twenty activities.
//
//   almanac-cli search 2024 --month 2 --activity 嫁娶 [--unsuitable] [--json]
//
// Each day is set on the engine at 00:00 and judged by the activity's score:
// 2 or more suits it, unless a day warning (上朔, 歲破, 月破, 四離, 四絕)
// holds; -2 or less forbids it, warning or not. The engine is left on the
// last day tested.
struct DaySearch {
    int year = 0;
    int month = 0; // 0: every month of the year
    Activity activity = Activity::pray;
    bool suitable = true;

    struct Found {
        LocalDateTime date;
        std::string list; // getgood() when searching suitable days, else getbad()
        std::string monthWord;
        std::string dayWord;
    };

    // The search asked for by the operand YEAR and the values of --month and
    // --activity, or a one-line message saying what is wrong. The activity
    // is an index 0-19 of the search's activity list or one of its entries.
    static std::variant<DaySearch, std::string> parse(std::string_view yearText,
                                                      std::optional<std::string_view> monthText,
                                                      std::optional<std::string_view> activityText,
                                                      bool unsuitable);

    // The qualifying days in date order.
    std::vector<Found> run() const;

    // The whole report: one line per day found ("2024年2月10日  宜: ...  正月
    // 初一", or with `json` one object a line), or "no day found" as text and
    // nothing as JSON.
    std::string report(bool json) const;
};
