#include "additions/Pentads.h"

#include "core/InstantTable.h"

#include <algorithm>

std::optional<almanac::Pentads::Table> almanac::Pentads::parse(std::string_view text,
                                                               std::string_view resourceName) {
    return readInstantTable<Entry>(text, resourceName, "pentad table", [](int index, const Table&) {
        return index < perYear ? std::string_view() : "pentad index beyond 71";
    });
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
