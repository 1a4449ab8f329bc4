#pragma once

#include "core/LocalDateTime.h"

#include <string>
#include <string_view>
#include <variant>

// A date given on the command line: YYYY-MM-DD, optionally followed by
// THH:MM or THH:MM:SS, within CalendarDomain.
struct DateArgument {
    // The date-time, or a one-line message saying what is wrong with `text`.
    // With `dateOnly` a time of day is refused.
    static std::variant<LocalDateTime, std::string> parse(std::string_view text,
                                                          bool dateOnly = false);
};
