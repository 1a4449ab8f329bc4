#pragma once

#include "core/LocalDateTime.h"
#include "core/SolarTermTable.h"

#include <array>
#include <optional>
#include <string_view>

// The counted periods of the year that follow the solar terms and the day
// stems and branches, as the common almanacs count them after the sources
// named with each:
//
// - 三伏: 初伏 from the third 庚 day from 夏至, 中伏 from the fourth, 末伏
//   from the first 庚 day from 立秋, ten days each except 中伏, which runs
//   until 末伏 and so has 10 or 20 days (陰陽書: 夏至後第三庚為初伏, 第四庚為中伏,
//   立秋後初庚為後伏).
// - 數九: nine nines of days from the day of 冬至, 一九 to 九九; the winter's
//   count runs into the next Gregorian year.
// - 入梅: from the first 丙 day from 芒種 until the first 未 day from 小暑,
//   the day of 出梅, which is no longer in it (the almanacs' 通書 rule:
//   芒種後逢丙入梅, 小暑後逢未出梅).
//
// "From a term" counts the term's own calendar day. 三伏 and 入梅 can meet in
// July; 三伏 is then the one named.
//
//   almanac::seasonperiods::periodOn(LocalDateTime::fromCivil(2024, 7, 16), terms)
//   // {"初伏", 2}
namespace almanac::seasonperiods {

struct Period {
    std::string_view name;
    int day; // 1 on the period's first day
};

inline constexpr std::array<std::string_view, 9> k_nines = {"一九", "二九", "三九", "四九", "五九",
                                                            "六九", "七九", "八九", "九九"};
inline constexpr std::array<std::string_view, 3> k_dog_days = {"初伏", "中伏", "末伏"};
inline constexpr std::string_view k_plum_rains = "入梅";

// The period that the calendar day of `date` lies in, if any; none also when
// the table lacks the terms that decide it.
std::optional<Period> periodOn(LocalDateTime date, const SolarTermIndex& terms) noexcept;

} // namespace almanac::seasonperiods
