#pragma once

#include "Tables.h"
#include "core/LocalDateTime.h"
#include "rules/Activity.h"

#include <string>
#include <string_view>
#include <variant>

// Why a day suits an activity, forbids it, or neither, as almanac-cli why
// prints it: the terms of the score with their weights, the day warnings that
// kept it out of the suitable list, and the verdict.
//
//   almanac-cli why 2024-02-10 開市 [--json]
struct ActivityWhy {
    LocalDateTime date;
    almanac::Activity activity = almanac::Activity::pray;

    // The question asked by the operands DATE (as for day) and ACTIVITY (an
    // index 0-19 or an entry of the search's list), or a one-line message
    // saying what is wrong.
    static std::variant<ActivityWhy, std::string> parse(std::string_view dateText,
                                                        std::string_view activityText);

    // Sets the engine to the date and writes the answer: one JSON object
    // and a line end, or labelled lines.
    std::string report(bool json, const almanac::Tables& tables) const;
};
