#include "CommandLine.h"

#include "DateArgument.h"

std::string_view CommandLine::helpText() {
    return "Usage:\n"
           "  almanac-cli day [DATE] [--json]\n"
           "  almanac-cli days FROM TO [--json]\n"
           "  almanac-cli search YEAR [--month M] --activity A [--unsuitable] [--json]\n"
           "                     [--ics FILE]\n"
           "  almanac-cli --help\n"
           "\n"
           "Commands:\n"
           "  day    the almanac of one day, one labelled fact a line; DATE is\n"
           "         YYYY-MM-DD with an optional THH:MM or THH:MM:SS, default now\n"
           "         (local time)\n"
           "  days   the almanac of midnight of every day from FROM to TO\n"
           "         (YYYY-MM-DD), in date order\n"
           "  search the days of YEAR (1900-2100), or of its month M (1-12), that\n"
           "         suit activity A, or with --unsuitable that it should avoid; A\n"
           "         is an index 0-19 or an entry of the list 祭祀 祈福 入學 赴任\n"
           "         結婚姻 嫁娶 遷移 安床 解除 動土 安門 拆垣 打獵 填坑 裝修 種植\n"
           "         掘井 納畜 開倉 開市; one line a day found: date, list, lunar\n"
           "         month and day; with --ics the days also go to FILE as\n"
           "         all-day events of an iCalendar file\n"
           "\n"
           "Options:\n"
           "  --json     one JSON object (with days and search: one object a line)\n"
           "  --help, -h this text\n"
           "\n"
           "Dates run from 1900-01-01 to 2100-12-31. Bad input exits with status 2.\n";
}

std::variant<CommandLine, std::string> CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine line;
    std::vector<std::string_view> words;
    // The options of search.
    std::optional<std::string_view> month, activity, ics;
    bool unsuitable = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h")
            return line;
        if (arg == "--json")
            line.json = true;
        else if (arg == "--unsuitable")
            unsuitable = true;
        else if (arg == "--month" || arg == "--activity") {
            if (i + 1 == args.size())
                return arg + " needs a value";
            (arg == "--month" ? month : activity) = args[++i];
        } else if (arg == "--ics") {
            if (ics)
                return std::string("--ics given twice");
            // A value like "--json" is an option forgotten after --ics.
            if (i + 1 == args.size() || args[i + 1].empty() || args[i + 1][0] == '-')
                return std::string("--ics needs a FILE");
            ics = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-')
            return "unknown option " + arg;
        else
            words.push_back(arg);
    }
    if (words.empty())
        return std::string("missing command: day or days (see --help)");

    const std::string_view command = words[0];
    const std::vector<std::string_view> operands(words.begin() + 1, words.end());
    if (command != "search" && (month || activity || unsuitable || ics))
        return std::string("--month, --activity, --unsuitable and --ics belong to search");
    if (command == "search") {
        line.command = Command::Search;
        if (operands.size() != 1)
            return "search takes one YEAR, got " + std::to_string(operands.size());
        auto search = DaySearch::parse(operands[0], month, activity, unsuitable);
        if (auto* error = std::get_if<std::string>(&search))
            return *error;
        line.search = std::get<DaySearch>(search);
        if (ics)
            line.icsFile = std::string(*ics);
        return line;
    }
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
