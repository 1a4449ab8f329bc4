#pragma once

#include "core/LocalDateTime.h"

#include <optional>

// The device's local date and time. A start option or a test may pin it to
// one value; otherwise it reads the system clock.
class Clock {
public:
    static LocalDateTime now();
    static void pin(std::optional<LocalDateTime> fixed);
};
