#include "AuspiciousDaySearch.h"

#include "CalendarDomain.h"
#include "ChineseCalendarConvert.h"

#include <algorithm>

namespace AuspiciousDaySearch {

namespace {

using CCC = ChineseCalendarConvert;

// A year has at most 366 days; the bound only guards the walk.
constexpr int k_most_days = 370;

} // namespace

std::vector<Day> run(const Query& query) {
    std::vector<Day> found;
    if (query.year < CalendarDomain::firstYear || query.year > CalendarDomain::lastYear ||
        query.month < 0 || query.month > 12)
        return found;
    LocalDateTime d = LocalDateTime::fromCivil(query.year, query.month == 0 ? 1 : query.month, 1);
    for (int i = 0; i < k_most_days; ++i) {
        CCC::setDate(d);
        const int score = CCC::score(query.activity);
        if (qualifies(query.suitable, score, !CCC::getdaywarning().empty()) &&
            std::ranges::none_of(query.notClashing, CCC::clashesbirthyear))
            found.push_back({d, score, query.suitable ? CCC::getgood() : CCC::getbad(),
                             CCC::getLunarMonthword(), CCC::getLunarDayword()});
        d = d.addDays(1);
        if (d.year() != query.year || (query.month != 0 && d.month() != query.month))
            break;
    }
    return found;
}

} // namespace AuspiciousDaySearch
