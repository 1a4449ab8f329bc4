#pragma once

#include "core/LocalDateTime.h"
#include "core/SolarTermTable.h"
#include "core/StemBranch.h"
#include "rules/Activity.h"
#include "rules/ActivityWeights.h"
#include "rules/ScoreTerm.h"
#include "rules/Spirit.h"
#include "rules/SpiritRules.h"

#include <array>
#include <bit>
#include <string_view>
#include <vector>

// The auspice rules as pure functions of a day's inputs: which spirits fall
// on it, the day warnings, the twenty scores and the terms behind each.
// GoodBadCalculator hands them out one by one; almanac::day() tests every
// spirit once and draws the lists, warnings and scores from that one set.
//
//   const almanac::auspice::Inputs in{.month = month, .day = day, .date = date,
//                                     .terms = &table};
//   const SpiritSet spirits = almanac::auspice::holding(k_all_spirits, in);
//   almanac::auspice::scores(spirits, in)[std::size_t(Activity::trade)]
namespace almanac::auspice {

// Everything a rule may read. The solar-term checks read `terms`; a caller
// that leaves it null finds no term on any day.
struct Inputs {
    StemBranch year{};
    StemBranch month{};
    StemBranch day{};
    LocalDateTime date{};
    int lunarDay = 0;
    int lunarMonthDays = 0;
    const SolarTermIndex* terms = nullptr;
};

// Every spirit there is.
inline constexpr SpiritSet k_all_spirits = [] {
    SpiritSet all = 0;
    for (std::size_t s = 0; s < k_spirit_count; ++s)
        all |= bitOf(Spirit(s));
    return all;
}();

// The solar-term checks, on calendar dates and the terms of the date's
// Gregorian year: 四離 (the next day is an equinox or a solstice), 四絕 (the
// next day starts a season), 二分二至 (the day is an equinox or a solstice).
bool fourDepart(LocalDateTime date, const SolarTermIndex* terms) noexcept;
bool fourEnd(LocalDateTime date, const SolarTermIndex* terms) noexcept;
bool twoTwo(LocalDateTime date, const SolarTermIndex* terms) noexcept;

bool holds(Spirit s, const Inputs& in) noexcept;
// The spirits of `wanted` that fall on the day.
SpiritSet holding(SpiritSet wanted, const Inputs& in) noexcept;

// Calls f(kind, index, weight) for every term of one row that holds on the
// day, given the spirits of the day (at least those the row weighs). The
// score and its explanation both walk the terms here, so they cannot part.
template <class F>
void forEachTerm(const activityweights::Weights& w, SpiritSet spirits, const Inputs& in, F f) {
    const int officer = spiritrules::construct(in.month, in.day);
    if (const int weight = w.officer[std::size_t(officer)]; weight != 0)
        f(ScoreTerm::Kind::Officer, officer, weight);
    for (SpiritSet on = spirits & w.needed; on; on &= on - 1) {
        const int s = std::countr_zero(on);
        f(ScoreTerm::Kind::Spirit, s, int(w.spirit[std::size_t(s)]));
    }
    for (std::size_t i = 0; i < w.dayTermCount; ++i) {
        const activityweights::DayTerm& t = w.dayTerms[i];
        const bool stem = t.kind == activityweights::DayTerm::Kind::DayStem;
        if ((stem ? in.day.stem : in.day.branch) == t.value)
            f(stem ? ScoreTerm::Kind::DayStem : ScoreTerm::Kind::DayBranch, int(t.value),
              int(t.weight));
    }
}

// The score of one row, given the spirits of the day.
int evaluate(const activityweights::Weights& w, SpiritSet spirits, const Inputs& in) noexcept;
// The same, testing the row's spirits.
int evaluate(const activityweights::Weights& w, const Inputs& in) noexcept;

// All twenty scores, by Activity, given the spirits of the day (at least
// almanac::activityweights::k_all_weighed).
std::array<int, k_activity_count> scores(SpiritSet spirits, const Inputs& in) noexcept;

// The terms of one activity's score, officer first, then the spirits in
// declaration order, then the day-stem and day-branch rules.
std::vector<ScoreTerm> scoreTerms(Activity activity, const Inputs& in);

// Above 1 the activity suits the day, below -1 it does not.
constexpr bool suitable(int score) noexcept {
    return score > 1;
}
constexpr bool unsuitable(int score) noexcept {
    return score < -1;
}

} // namespace almanac::auspice
