#include "MoonPhases.h"

#include "EngineHooks.h"
#include "TableText.h"

#include <algorithm>
#include <string>

namespace {

using tabletext::plainNumber;
using tabletext::trimmed;

std::optional<MoonPhases::Table> loaded;
// A table that cannot be read is logged once, not at every day a long export asks.
bool failureLogged = false;

} // namespace

std::optional<MoonPhases::Table> MoonPhases::parse(std::string_view text,
                                                   std::string_view resourceName) {
    Table table;
    std::size_t lineNumber = 0;
    const auto fail = [&](std::string_view what) {
        EngineHooks::logError("Failed to load moon phase table " + std::string(resourceName) +
                              ", line " + std::to_string(lineNumber) + ": " + std::string(what));
        return std::nullopt;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = trimmed(text.substr(at, end - at));
        at = end + 1;
        ++lineNumber;
        if (line.empty())
            continue;
        int fields[7];
        std::size_t from = 0;
        for (int& field : fields) {
            if (from > line.size())
                return fail("fewer than seven fields");
            const std::size_t tab = std::min(line.find('\t', from), line.size());
            const auto n = plainNumber(line.substr(from, tab - from));
            if (!n)
                return fail("a field is not a plain number");
            field = *n;
            from = tab + 1;
        }
        if (from <= line.size())
            return fail("more than seven fields");
        if (fields[0] > 3)
            return fail("phase beyond 3");
        if (!LocalDateTime::isValidCivil(fields[1], fields[2], fields[3], fields[4], fields[5],
                                         fields[6]))
            return fail("no such date");
        const LocalDateTime instant = LocalDateTime::fromCivil(fields[1], fields[2], fields[3],
                                                               fields[4], fields[5], fields[6]);
        if (!table.empty() && instant <= table.back().at)
            return fail("not later than the line before");
        // A skipped phase would name the days after it wrongly.
        if (!table.empty() && fields[0] != (table.back().phase + 1) % 4)
            return fail("not the phase after the line before");
        table.push_back({instant, fields[0]});
    }
    return table;
}

std::optional<MoonPhases::Day> MoonPhases::of(LocalDateTime at, const Table& table) noexcept {
    const LocalDateTime nextDay =
        LocalDateTime::fromCivil(at.year(), at.month(), at.day()).addDays(1);
    // The last phase before the day ends: on the day itself, or the one the
    // day's stretch began with.
    const auto afterDay =
        std::lower_bound(table.begin(), table.end(), nextDay,
                         [](const Entry& e, LocalDateTime t) { return e.at < t; });
    const auto next = std::upper_bound(table.begin(), table.end(), at,
                                       [](LocalDateTime t, const Entry& e) { return t < e.at; });
    if (afterDay == table.begin() || next == table.end())
        return std::nullopt;
    const Entry& last = *std::prev(afterDay);
    const bool onTheDay = last.at.serialDay() == at.serialDay();
    const auto phase = std::size_t(last.phase);
    return Day{onTheDay ? principalNames[phase] : stretchNames[phase], next->phase,
               principalNames[std::size_t(next->phase)], next->at};
}

std::optional<MoonPhases::Day> MoonPhases::on(LocalDateTime at) {
    if (!loaded) {
        const auto text = EngineHooks::readResource("moonphase");
        if (!text) {
            if (!failureLogged)
                EngineHooks::logError("Failed to read moon phase table moonphase: resource "
                                      "missing or unreadable");
            failureLogged = true;
            return std::nullopt;
        }
        // A faulty table is logged by the parse: once, since it is read but once.
        loaded = parse(*text, "moonphase");
        if (!loaded) {
            loaded = Table();
            return std::nullopt;
        }
    }
    return of(at, *loaded);
}

void MoonPhases::resetForTests() {
    loaded.reset();
    failureLogged = false;
}
