#pragma once

#include "NewMoonSolver.h"

#include <cstdint>
#include <span>
#include <string>

// The text of the new-moon list: one line per new moon, six tab-separated
// plain decimal fields (year, month, day, hour, minute, second) in China
// Standard Time, lines ending in "\n", as the solar-term table writes its
// instants.
namespace solarterm {

// New moons this close to local midnight could change day with a small
// error: the lunar theory's is a second or so, but Delta T after the last
// observation may be off by a minute or more before 2100.
inline constexpr std::int64_t newMoonNearMidnightSeconds = 600;

// "2024\t2\t10\t6\t59\t11": the instant's six fields, without a line end.
std::string instantFields(const LocalDateTime& time);

std::string newMoonText(std::span<const NewMoon> moons);

// The lines of the new moons within the margin of local midnight.
std::string newMoonNearMidnightText(std::span<const NewMoon> moons);

// The principal phases, one a line, as moonPhases gives them: the phase index (0 new moon, 1 first
// quarter, 2 full moon, 3 last quarter) and the instant's six fields, as the
// pentads' table puts its index before the instant.
std::string moonPhaseText(std::span<const PhaseInstant> phases);

} // namespace solarterm
