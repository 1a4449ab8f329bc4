#pragma once

#include "DaySearch.h"
#include "LocalDateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The parsed command line of almanac-cli:
//
//   almanac-cli day [DATE] [--json]
//   almanac-cli days FROM TO [--json]
//   almanac-cli search YEAR [--month M] --activity A [--unsuitable] [--json] [--ics FILE]
//   almanac-cli --help
//
// Options may stand anywhere after the program name.
struct CommandLine {
    enum class Command { Help, Day, Days, Search };

    Command command = Command::Help;
    bool json = false;
    // `day`: the date given, or none for now. `days`: FROM.
    std::optional<LocalDateTime> from;
    // `days`: TO.
    std::optional<LocalDateTime> to;
    // `search`: what to look for, and the iCalendar file to write the days
    // found to.
    std::optional<DaySearch> search;
    std::optional<std::string> icsFile;

    // The command line, or a one-line message saying what is wrong with it.
    static std::variant<CommandLine, std::string> parse(const std::vector<std::string>& args);

    static std::string_view helpText();
};
