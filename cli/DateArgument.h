#pragma once

#include "LocalDateTime.h"

#include <string>
#include <string_view>
#include <variant>

// A date given on the command line: YYYY-MM-DD, optionally followed by
// THH:MM or THH:MM:SS, within the calendar's days 1900-01-01 to 2100-12-31.
struct DateArgument {
    static constexpr LocalDateTime firstDay = LocalDateTime::fromCivil(1900, 1, 1);
    static constexpr LocalDateTime lastDay = LocalDateTime::fromCivil(2100, 12, 31);

    // The date-time, or a one-line message saying what is wrong with `text`.
    // With `dateOnly` a time of day is refused.
    static std::variant<LocalDateTime, std::string> parse(std::string_view text,
                                                          bool dateOnly = false);

    // Whether the calendar day of `t` lies in the domain.
    static bool inDomain(LocalDateTime t) { return t >= firstDay && t.date() <= lastDay; }
};
