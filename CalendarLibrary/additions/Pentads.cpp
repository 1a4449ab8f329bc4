#include "additions/Pentads.h"

#include "core/EngineHooks.h"
#include "core/TableText.h"

#include <algorithm>

std::optional<almanac::Pentads::Table> almanac::Pentads::parse(std::string_view text,
                                                               std::string_view resourceName) {
    Table table;
    std::size_t lineNumber = 0;
    const auto fail = [&](std::string_view what) {
        almanac::EngineHooks::logError("Failed to load pentad table " + std::string(resourceName) +
                                       ", line " + std::to_string(lineNumber) + ": " +
                                       std::string(what));
        return false;
    };
    const bool read =
        almanac::tabletext::forEachLine(text, [&](std::string_view line, std::size_t number) {
            lineNumber = number;
            std::array<int, 7> v{};
            switch (almanac::tabletext::plainNumbers(line, v)) {
            case almanac::tabletext::NumbersFault::tooFewFields:
                return fail("fewer than seven fields");
            case almanac::tabletext::NumbersFault::notPlainNumber:
                return fail("a field is not a plain number");
            case almanac::tabletext::NumbersFault::none:
                break;
            }
            if (v[0] >= perYear)
                return fail("pentad index beyond 71");
            if (!LocalDateTime::isValidCivil(v[1], v[2], v[3], v[4], v[5], v[6]))
                return fail("no such date");
            const LocalDateTime instant =
                LocalDateTime::fromCivil(v[1], v[2], v[3], v[4], v[5], v[6]);
            if (!table.empty() && instant <= table.back().at)
                return fail("not later than the line before");
            table.push_back({instant, v[0]});
            return true;
        });
    if (!read)
        return std::nullopt;
    return table;
}

std::optional<int> almanac::Pentads::pentadOn(LocalDateTime date, const Table& table) noexcept {
    // The first pentad that begins after the day's last moment, and the one before it.
    const LocalDateTime nextDay = date.date().addDays(1);
    const auto after = std::lower_bound(table.begin(), table.end(), nextDay,
                                        [](const Entry& e, LocalDateTime t) { return e.at < t; });
    if (after == table.begin())
        return std::nullopt;
    return std::prev(after)->index;
}

std::string_view almanac::Pentads::nameOn(LocalDateTime date, const Table& table) noexcept {
    const auto index = pentadOn(date, table);
    return index ? names[std::size_t(*index)] : std::string_view();
}
