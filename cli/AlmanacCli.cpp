#include "AlmanacCli.h"

#include "CalendarDomain.h"
#include "ChineseCalendarConvert.h"
#include "CommandLine.h"
#include "DayReport.h"
#include "EngineHooks.h"
#include "GoodBadCalculator.h"
#include "ICalendarFile.h"
#include "SolarTermTable.h"
#include "TerminalText.h"
#include "UncertainDays.h"
#include "WholeFile.h"

#include <ctime>

namespace {

LocalDateTime localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LocalDateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                    local.tm_hour, local.tm_min,
                                    local.tm_sec > 59 ? 59 : local.tm_sec);
}

// One line on `err`: whatever `what` quotes (an argument, a path, a line of
// a file) is written so that it cannot start a second line or send a
// control sequence to the terminal.
void complain(std::FILE* err, const std::string& what) {
    const std::string line = "almanac-cli: " + TerminalText::escaped(what) + '\n';
    std::fwrite(line.data(), 1, line.size(), err);
}

// Writes what has gathered in `buffer` and empties it; false on a write error.
bool flush(std::string& buffer, std::FILE* out) {
    const bool ok = std::fwrite(buffer.data(), 1, buffer.size(), out) == buffer.size();
    buffer.clear();
    return ok;
}

// Sends the engine's log to the given sink while a command runs, and back
// where it went before once the command is done (`err` may be closed then).
class EngineLogDuringRun {
public:
    explicit EngineLogDuringRun(EngineHooks::LogSink sink)
        : previous_(EngineHooks::setLogSink(std::move(sink))) {}
    ~EngineLogDuringRun() { EngineHooks::setLogSink(std::move(previous_)); }
    EngineLogDuringRun(const EngineLogDuringRun&) = delete;
    EngineLogDuringRun& operator=(const EngineLogDuringRun&) = delete;

private:
    EngineHooks::LogSink previous_;
};

} // namespace

int AlmanacCli::run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    // The engine's information lines (a term missing at the ends of the
    // table) are for app developers; its errors explain a failure here.
    int engineErrors = 0;
    const EngineLogDuringRun engineLog(
        [err, &engineErrors](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) {
                ++engineErrors;
                complain(err, text);
            }
        });
    auto parsed = CommandLine::parse(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        complain(err, *error);
        return exitUsage;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    if (line.command == CommandLine::Command::Help) {
        std::string help(CommandLine::helpText());
        if (!flush(help, out) || std::fflush(out) != 0) {
            complain(err, "could not write the output");
            return exitFailure;
        }
        return exitOk;
    }

    LocalDateTime from = line.from.value_or(LocalDateTime());
    if (line.command == CommandLine::Command::Day && !line.from) {
        from = localNow();
        if (!CalendarDomain::contains(from)) {
            complain(err, "today (" + from.toIsoString() +
                              ") is outside 1900-01-01 ... 2100-12-31; give a DATE");
            return exitUsage;
        }
    }
    const LocalDateTime to = line.command == CommandLine::Command::Days ? *line.to : from;

    // Without a whole solar-term table terms would read as missing or fall
    // on wrong days: say why instead of printing an almanac that looks
    // complete. The engine logs the reason when it reads the table; a later
    // run in the same process finds the table already read.
    ChineseCalendarConvert::init();
    if (ChineseCalendarConvert::initcompleted)
        GoodBadCalculator::init();
    const auto fault = SolarTermTable::checkWhole(ChineseCalendarConvert::solar_term_source);
    if (fault && engineErrors == 0)
        complain(err, "solar-term table is not whole: " + *fault);
    if (fault || engineErrors > 0 || !ChineseCalendarConvert::initcompleted ||
        !GoodBadCalculator::initcompleted) {
        complain(err, "the solar-term table cannot be used");
        return exitFailure;
    }

    // Nor would a day without its lists of uncertain days be known plain.
    if (line.command != CommandLine::Command::Search && line.command != CommandLine::Command::Why &&
        !UncertainDays::available()) {
        complain(err, "the lists of uncertain days could not be loaded");
        return exitFailure;
    }

    if (line.command == CommandLine::Command::Search || line.command == CommandLine::Command::Why) {
        std::string report;
        if (line.search) {
            const auto found = line.search->find();
            // The file first: when it cannot be written, nothing goes to `out`.
            if (line.icsFile) {
                std::string error;
                const auto calendar =
                    ICalendarFile::text(line.search->events(found), std::time(nullptr), error);
                if (!calendar || !WholeFile::write(*line.icsFile, *calendar, error)) {
                    complain(err, "could not write the iCalendar file: " + error);
                    return exitFailure;
                }
            }
            report = line.search->report(found, line.json);
        } else {
            report = line.why->report(line.json);
        }
        if (!flush(report, out) || std::fflush(out) != 0) {
            complain(err, "could not write the output");
            return exitFailure;
        }
        return exitOk;
    }

    constexpr std::size_t k_flush_at = 1 << 20;
    std::string buffer;
    buffer.reserve(k_flush_at + 4096);
    bool ok = true;
    for (LocalDateTime t = from; t <= to && ok; t = t.addDays(1)) {
        if (line.json) {
            DayReport::appendJson(buffer, t);
            buffer += '\n';
        } else {
            if (t != from)
                buffer += '\n';
            DayReport::appendText(buffer, t);
        }
        if (buffer.size() >= k_flush_at)
            ok = flush(buffer, out);
    }
    ok = ok && flush(buffer, out) && std::fflush(out) == 0;
    if (!ok) {
        complain(err, "could not write the output");
        return exitFailure;
    }
    return exitOk;
}
