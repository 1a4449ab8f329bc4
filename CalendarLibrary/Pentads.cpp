#include "Pentads.h"

#include "EngineHooks.h"
#include "TableText.h"

#include <algorithm>

namespace {

using tabletext::plainNumber;
using tabletext::trimmed;

std::optional<Pentads::Table> loaded;
// A table that cannot be read is logged once, not at every day a long export asks.
bool failureLogged = false;

} // namespace

std::optional<Pentads::Table> Pentads::parse(std::string_view text, std::string_view resourceName) {
    Table table;
    std::size_t lineNumber = 0;
    const auto fail = [&](std::string_view what) {
        EngineHooks::logError("Failed to load pentad table " + std::string(resourceName) +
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
        if (fields[0] >= perYear)
            return fail("pentad index beyond 71");
        if (!LocalDateTime::isValidCivil(fields[1], fields[2], fields[3], fields[4], fields[5],
                                         fields[6]))
            return fail("no such date");
        const LocalDateTime instant = LocalDateTime::fromCivil(fields[1], fields[2], fields[3],
                                                               fields[4], fields[5], fields[6]);
        if (!table.empty() && instant <= table.back().at)
            return fail("not later than the line before");
        table.push_back({instant, fields[0]});
    }
    return table;
}

std::optional<int> Pentads::pentadOn(LocalDateTime date, const Table& table) noexcept {
    // The first pentad that begins after the day's last moment, and the one before it.
    const LocalDateTime nextDay =
        LocalDateTime::fromCivil(date.year(), date.month(), date.day()).addDays(1);
    const auto after = std::lower_bound(table.begin(), table.end(), nextDay,
                                        [](const Entry& e, LocalDateTime t) { return e.at < t; });
    if (after == table.begin())
        return std::nullopt;
    return std::prev(after)->index;
}

std::string_view Pentads::nameOn(LocalDateTime date) {
    if (!loaded) {
        const auto text = EngineHooks::readResource("pentad");
        if (!text) {
            if (!failureLogged)
                EngineHooks::logError("Failed to read pentad table pentad: resource missing or "
                                      "unreadable");
            failureLogged = true;
            return {};
        }
        // A faulty table is logged by the parse: once, since it is read but once.
        loaded = parse(*text, "pentad");
        if (!loaded) {
            loaded = Table();
            return {};
        }
    }
    const auto index = pentadOn(date, *loaded);
    return index ? names[std::size_t(*index)] : std::string_view();
}

void Pentads::resetForTests() {
    loaded.reset();
    failureLogged = false;
}
