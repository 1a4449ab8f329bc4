#pragma once

#include "core/LocalDateTime.h"

// Where the shown day stands against the app's days and the clock: whether
// a day lies before and after it, whether it is today (and so whether the
// page offers a way back to today), and which double hour it is now.
//
//   DayPosition::of(2100-12-31 08:00, now 2024-02-10 09:30)
//       // hasNextDay false, showsToday false, todayInRange true, currentHour -1
//   DayPosition::of(2024-02-10 00:00, now 2024-02-10 09:30).currentHour  // 4, 巳
struct DayPosition {
    bool hasPreviousDay = false;
    bool hasNextDay = false;
    bool showsToday = false;
    // Today is one of the app's days: a device clock outside 1900-2100 has no
    // page to go back to.
    bool todayInRange = false;
    // 0 子 (23:00-01:00) ... 11 亥 while the page shows today, else -1.
    int currentHour = -1;

    static DayPosition of(LocalDateTime shown, LocalDateTime now);
    // The double hour of a clock hour 0-23: 23 and 0 are both 子, as the
    // engine's hour pillar has it.
    static constexpr int doubleHourOf(int clockHour) noexcept { return (clockHour + 1) / 2 % 12; }

    bool operator==(const DayPosition&) const = default;
};
