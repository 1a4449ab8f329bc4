#include "CommandLine.h"

#include "DateArgument.h"

std::string_view CommandLine::helpText() {
    return "Usage:\n"
           "  almanac-cli day [DATE] [--json]\n"
           "  almanac-cli days FROM TO [--json]\n"
           "  almanac-cli --help\n"
           "\n"
           "Commands:\n"
           "  day    the almanac of one day, one labelled fact a line; DATE is\n"
           "         YYYY-MM-DD with an optional THH:MM or THH:MM:SS, default now\n"
           "         (local time)\n"
           "  days   the almanac of midnight of every day from FROM to TO\n"
           "         (YYYY-MM-DD), in date order\n"
           "\n"
           "Options:\n"
           "  --json     one JSON object (with days: one object a line)\n"
           "  --help, -h this text\n"
           "\n"
           "Dates run from 1900-01-01 to 2100-12-31. Bad input exits with status 2.\n";
}

std::variant<CommandLine, std::string> CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine line;
    std::vector<std::string_view> words;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            return line;
        if (arg == "--json")
            line.json = true;
        else if (arg.size() > 1 && arg[0] == '-')
            return "unknown option " + arg;
        else
            words.push_back(arg);
    }
    if (words.empty())
        return std::string("missing command: day or days (see --help)");

    const std::string_view command = words[0];
    const std::vector<std::string_view> operands(words.begin() + 1, words.end());
    if (command == "day") {
        line.command = Command::Day;
        if (operands.size() > 1)
            return "day takes at most one DATE, got " + std::to_string(operands.size());
        if (!operands.empty()) {
            auto date = DateArgument::parse(operands[0]);
            if (auto* error = std::get_if<std::string>(&date))
                return *error;
            line.from = std::get<LocalDateTime>(date);
        }
        return line;
    }
    if (command == "days") {
        line.command = Command::Days;
        if (operands.size() != 2)
            return "days takes FROM and TO, got " + std::to_string(operands.size()) + " dates";
        for (std::size_t i = 0; i < 2; ++i) {
            auto date = DateArgument::parse(operands[i], true);
            if (auto* error = std::get_if<std::string>(&date))
                return *error;
            (i == 0 ? line.from : line.to) = std::get<LocalDateTime>(date);
        }
        if (*line.from > *line.to)
            return "FROM " + std::string(operands[0]) + " is after TO " + std::string(operands[1]);
        return line;
    }
    return "unknown command " + std::string(command) + " (see --help)";
}
