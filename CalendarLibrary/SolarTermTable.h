#pragma once

#include "LocalDateTime.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The solar-term table: one line per term, seven tab-separated fields
//
//   term index  year  month  day  hour  minute  second
//   2           2024  2      4    16    27      60
//
// read into a map from the lookup text "year_index" ("2024_2") to the instant
// of the term. Lines are trimmed and blank ones skipped; fields past the
// seventh are ignored; a second of 60 reads as 0 without carrying into the
// minute; a later line with the same lookup text replaces the earlier one.
// The term index is used only as text, the other six fields are parsed.
//
//   auto map = SolarTermTable::load("solarterm");   // nullopt on any failure
//   map->at(SolarTermTable::key(2024, 2))           // 2024-02-04 16:27:00
//
// Any fault (a missing resource, a line with fewer than seven fields, a field
// that is not a number, an impossible date) fails the whole load, and the
// reason, with the resource name and the line number, goes to the engine's
// error log. No partial map is ever returned.
class SolarTermTable {
public:
    using Map = std::map<std::string, LocalDateTime>;

    static constexpr int termsPerYear = 24;

    // The lookup text of term `termIndex` of Gregorian year `year`, both in
    // plain decimal: key(2024, 2) == "2024_2".
    static std::string key(int year, int termIndex);

    static std::optional<Map> parse(std::string_view text, std::string_view resourceName);

    // Reads the resource through EngineHooks and parses it.
    static std::optional<Map> load(const std::string& resourceName);
};

// Constant-time lookups of (year, term index) over a loaded map. find(y, k)
// answers exactly what map.find(SolarTermTable::key(y, k)) would, without
// building the text: the index is filled by those very lookups, over the
// range of years that any key of the map can name.
class SolarTermIndex {
public:
    SolarTermIndex() = default;
    explicit SolarTermIndex(const SolarTermTable::Map& map);

    // The instant of the entry, or nullptr when the map has none.
    const LocalDateTime* find(int year, int termIndex) const noexcept {
        if (year < firstYear_ || termIndex < 0 || termIndex >= SolarTermTable::termsPerYear)
            return nullptr;
        const auto slot =
            std::size_t(year - firstYear_) * SolarTermTable::termsPerYear + std::size_t(termIndex);
        if (slot >= entries_.size() || !entries_[slot])
            return nullptr;
        return &*entries_[slot];
    }

    // Loads the named resource into `map` and rebuilds `index` over it; on
    // failure both are left empty and false is returned. The calendar state
    // and the rules library each keep a loaded table of their own this way.
    static bool loadInto(const std::string& resourceName, SolarTermTable::Map& map,
                         SolarTermIndex& index);

private:
    int firstYear_ = 0;
    std::vector<std::optional<LocalDateTime>> entries_;
};
