#include "core/Calendar.h"

#include "core/ChineseLunarTable.h"

#include <algorithm>

namespace almanac {

namespace {

constexpr int absolute(int m) {
    return m < 0 ? -m : m;
}

// Position in almanac::ChineseLunarTable::monthSpans of the month the walk of `index`
// starts from. The walk from a later anchor visits the same months as the walk
// from the table's first month, since each month's successor depends on that
// month alone.
constexpr std::size_t spanOf(int index, int month) {
    const auto& spans = ChineseLunarTable::monthSpans;
    for (std::size_t j = 0; j < spans.size(); ++j)
        if (spans[j].index == index && spans[j].month == month)
            return j;
    return spans.size();
}

struct LunarAnchor {
    LocalDateTime gregorian;
    int index, month, day;
    std::size_t span;
};

// 1900-01-01 is lunar index 0, month 12, day 1; 2000-01-01 is index 100,
// month 11, day 25.
constexpr LunarAnchor k_anchor_1900{LocalDateTime::fromCivil(1900, 1, 1), 0, 12, 1, spanOf(0, 12)};
constexpr LunarAnchor k_anchor_2000{LocalDateTime::fromCivil(2000, 1, 1), 100, 11, 25,
                                    spanOf(100, 11)};
static_assert(k_anchor_1900.span == 0);
static_assert(k_anchor_2000.span < ChineseLunarTable::monthSpans.size());

} // namespace

TermsAround termsAround(LocalDateTime moment, const SolarTermIndex& table,
                        std::pair<TermKey, TermKey> carried) noexcept {
    TermsAround t;
    const int y = moment.year();
    if (!table.find(y, 0)) {
        t.last = carried.first;
        t.next = carried.second;
        return t;
    }
    t.found = true;
    // A year with entry 0 should have all 24; a missing one is passed over.
    t.last = {y, SolarTermTable::termsPerYear - 1};
    t.next = {y + 1, 0};
    for (int k = 0; k < SolarTermTable::termsPerYear; ++k) {
        const LocalDateTime* instant = table.find(y, k);
        if (instant && moment < *instant) {
            t.next = {y, k};
            t.last = k == 0 ? TermKey{y - 1, SolarTermTable::termsPerYear - 1} : TermKey{y, k - 1};
            break;
        }
    }
    t.lastAt = table.find(t.last.first, t.last.second);
    t.nextAt = table.find(t.next.first, t.next.second);
    return t;
}

LunarDate lunarDate(LocalDateTime moment) noexcept {
    const LunarAnchor& anchor = moment.year() < 2000 ? k_anchor_1900 : k_anchor_2000;
    // Whole days from the anchor's midnight; the time of day is dropped.
    const auto elapsed = LocalDateTime::wholeDaysBetween(anchor.gregorian, moment);

    // The walk month by month from the anchor stops at the first month whose
    // end reaches the day. monthSpans holds the ends of that walk, so a binary
    // search finds the month; past the table the walk goes on step by step.
    const auto& spans = ChineseLunarTable::monthSpans;
    const auto& first = spans[anchor.span];
    const std::int64_t dayOfWalk = (first.end - first.days) + anchor.day + elapsed;
    auto it = std::lower_bound(
        spans.begin() + std::ptrdiff_t(anchor.span), spans.end(), dayOfWalk,
        [](const ChineseLunarTable::MonthSpan& s, std::int64_t d) { return s.end < d; });
    if (it == spans.end())
        --it;
    int y = it->index;
    int m = it->month;
    int d = int(dayOfWalk - (it->end - it->days));
    int n = ChineseLunarTable::daysInMonth(y, m);
    while (d > n) {
        const int next = ChineseLunarTable::nextMonth(y, m);
        if (absolute(next) < absolute(m))
            ++y;
        m = next;
        d -= n;
        n = ChineseLunarTable::daysInMonth(y, m);
    }
    return {m, d, n};
}

} // namespace almanac
