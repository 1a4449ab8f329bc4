#pragma once

#include "core/LocalDateTime.h"

#include <array>
#include <cstddef>
#include <string_view>

// The Western zodiac sign of a Gregorian month and day, from twelve start
// dates. Each sign runs from its start up to the day before the next one;
// 魔羯座 runs from 21 December across the turn of the year to 20 January.
//
//   almanac::westernsign::nameOf(2, 20)   // "雙魚座"
namespace almanac::westernsign {

// Start date of each sign, all in 2020: a leap year, so 29 February has a
// place.
inline constexpr std::array<LocalDateTime, 12> k_starts = {
    LocalDateTime::fromCivil(2020, 1, 21),  LocalDateTime::fromCivil(2020, 2, 20),
    LocalDateTime::fromCivil(2020, 3, 21),  LocalDateTime::fromCivil(2020, 4, 20),
    LocalDateTime::fromCivil(2020, 5, 21),  LocalDateTime::fromCivil(2020, 6, 22),
    LocalDateTime::fromCivil(2020, 7, 23),  LocalDateTime::fromCivil(2020, 8, 23),
    LocalDateTime::fromCivil(2020, 9, 23),  LocalDateTime::fromCivil(2020, 10, 24),
    LocalDateTime::fromCivil(2020, 11, 22), LocalDateTime::fromCivil(2020, 12, 21)};
inline constexpr std::array<std::string_view, 12> k_names = {
    "水瓶座", "雙魚座", "白羊座", "金牛座", "雙子座", "巨蟹座",
    "獅子座", "處女座", "天秤座", "天蠍座", "射手座", "魔羯座"};

// The sign of a month and day, 0 水瓶座 ... 11 魔羯座; a day that is no date
// (month 0) reads as 1 January, in the last sign.
constexpr int signOf(int month, int day) noexcept {
    constexpr int lastSign = int(k_starts.size()) - 1;
    const auto d = LocalDateTime::isValidCivil(2020, month, day)
                       ? LocalDateTime::fromCivil(2020, month, day)
                       : LocalDateTime::fromCivil(2020, 1, 1);
    for (int i = 0; i <= lastSign; ++i)
        if (d < k_starts[std::size_t(i)])
            return i == 0 ? lastSign : i - 1;
    return lastSign;
}

constexpr std::string_view nameOf(int month, int day) noexcept {
    return k_names[std::size_t(signOf(month, day))];
}

} // namespace almanac::westernsign
