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
// minute. The term index and the year make the lookup text as written, so
// both must be plain decimal (no sign, space or leading zero) and the index
// 0-23; the other fields may carry a sign and spaces.
//
//   auto map = SolarTermTable::load("solarterm");   // nullopt on any failure
//   map->at(SolarTermTable::key(2024, 2))           // 2024-02-04 16:27:00
//
// Any fault fails the whole load, and the reason, with the resource name and
// the line number, goes to the engine's error log; no partial map is ever
// returned. Faults are a missing resource, a line with fewer than seven
// fields, a field that is not a number or not in its plain form, an
// impossible date, a term outside its Gregorian month (terms 2M - 2 and
// 2M - 1 fall in month M), one term given twice with different instants,
// and terms whose instants are not in the order of their years and indexes.
// A line repeated as it was is harmless and kept once.
//
// A table may lack whole years; the calendar reads a missing term as
// unknown. checkWhole() tells whether a table holds every term its users
// need: all 24 of every year 1900-2100, nothing outside 1899-2101, and all
// 24 of 1899 or 2101 when that year has its first.
class SolarTermTable {
public:
    using Map = std::map<std::string, LocalDateTime>;

    static constexpr int termsPerYear = 24;

    // The lookup text of term `termIndex` of Gregorian year `year`, both in
    // plain decimal: key(2024, 2) == "2024_2".
    static std::string key(int year, int termIndex);

    static std::optional<Map> parse(std::string_view text, std::string_view resourceName);

    // What keeps `map` from being a whole table for 1900-2100, or nullopt.
    static std::optional<std::string> checkWhole(const Map& map);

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
