#pragma once

#include "NewMoonSolver.h"

#include <span>
#include <string>
#include <vector>

// The engine's lunar table against the sky: the first day of each of its
// months beside the day, in China Standard Time, of the new moon that begins
// that month astronomically.
namespace solarterm {

struct LunarMonthDifference {
    LocalDateTime tableFirstDay; // 00:00
    int lunarYear;               // the Gregorian year the lunar year begins in
    int lunarMonth;              // 1-12, a leap month negative
    LocalDateTime newMoon;       // China Standard Time; its day is the sky's first day
};

// Every month of the table whose first day is not the day of its new moon.
// `moons` must cover the table, December 1899 to January 2101.
std::vector<LunarMonthDifference> lunarTableDifferences(std::span<const NewMoon> moons);

// One line a month: the table's first day (year, month, day), the lunar month
// (negative for a leap month) and the new moon's six fields, tab-separated.
std::string differencesText(std::span<const LunarMonthDifference> differences);

// The same months as a Markdown table for the documentation.
std::string differencesMarkdown(std::span<const LunarMonthDifference> differences);

} // namespace solarterm
