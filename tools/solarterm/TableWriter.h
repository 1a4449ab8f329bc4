#pragma once

#include "TermSolver.h"

#include <span>
#include <string>

// The text of the solar-term table: one line per term, seven tab-separated
// plain decimal fields (term index, year, month, day, hour, minute, second) in
// China Standard Time, lines ending in "\n".
namespace solarterm {

inline constexpr int firstTableYear = 1899;
inline constexpr int lastTableYear = 2101;

// Terms this close to local midnight could change day with a small error.
inline constexpr std::int64_t nearMidnightMarginSeconds = 120;

std::string termLine(const SolarTerm& term);

std::string tableText(std::span<const SolarTerm> terms);

// Within `marginSeconds` of a local midnight, on either side.
bool isNearMidnight(const LocalDateTime& time,
                    std::int64_t marginSeconds = nearMidnightMarginSeconds) noexcept;

// The lines of the terms within the margin of local midnight, same format.
std::string nearMidnightText(std::span<const SolarTerm> terms);

} // namespace solarterm
