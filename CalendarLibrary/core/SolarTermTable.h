#pragma once

#include "core/LocalDateTime.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace almanac {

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
class SolarTermIndex;

class SolarTermTable {
public:
    using Map = std::map<std::string, LocalDateTime>;

    static constexpr int termsPerYear = 24;

    // The lookup text of term `termIndex` of Gregorian year `year`, both in
    // plain decimal: key(2024, 2) == "2024_2".
    static std::string key(int year, int termIndex);

    static std::optional<Map> parse(std::string_view text, std::string_view resourceName);

    // What keeps the table from being whole for 1900-2100, or nullopt.
    static std::optional<std::string> checkWhole(const Map& map);
    static std::optional<std::string> checkWhole(const SolarTermIndex& index);

    // Reads the resource through EngineHooks and parses it.
    static std::optional<Map> load(const std::string& resourceName);
    // The error logged when the resource cannot be read.
    static void logMissing(const std::string& resourceName);
    // What keeps `index` from being whole, also logged as an error: a table
    // that lacks terms is kept, since a missing term reads as unknown.
    static std::optional<std::string> logIfNotWhole(const SolarTermIndex& index,
                                                    const std::string& resourceName);
};

// The table as the calendar reads it: constant-time lookups of (year, term
// index), answering exactly what map.find(SolarTermTable::key(y, k)) would on
// the map of the same text, over the range of years its entries name.
class SolarTermIndex {
public:
    SolarTermIndex() = default;
    explicit SolarTermIndex(const SolarTermTable::Map& map);

    // The same checks as SolarTermTable::parse, straight into the index.
    static std::optional<SolarTermIndex> parse(std::string_view text,
                                               std::string_view resourceName);
    // The named resource read through EngineHooks and parsed; nullopt, the
    // reason logged, when it cannot be read (`missing` then set) or is faulty.
    static std::optional<SolarTermIndex> read(const std::string& resourceName,
                                              bool* missing = nullptr);

    // The instant of the entry, or nullptr when the table has none.
    const LocalDateTime* find(int year, int termIndex) const noexcept {
        if (year < firstYear_ || termIndex < 0 || termIndex >= SolarTermTable::termsPerYear)
            return nullptr;
        const auto at = slot(year, termIndex);
        if (at >= entries_.size() || !entries_[at])
            return nullptr;
        return &*entries_[at];
    }

    bool empty() const noexcept { return entries_.empty(); }
    // The first and last year with a slot; meaningful when not empty.
    int firstYear() const noexcept { return firstYear_; }
    int lastYear() const noexcept {
        return firstYear_ + int(entries_.size() / SolarTermTable::termsPerYear) - 1;
    }

    // The entries as the lookup texts name them.
    SolarTermTable::Map toMap() const;

private:
    std::size_t slot(int year, int termIndex) const noexcept {
        return std::size_t(year - firstYear_) * SolarTermTable::termsPerYear +
               std::size_t(termIndex);
    }

    int firstYear_ = 0;
    std::vector<std::optional<LocalDateTime>> entries_;
};

} // namespace almanac
