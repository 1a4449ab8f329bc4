#include "core/SolarTermTable.h"

#include "core/CalendarDomain.h"
#include "core/EngineHooks.h"
#include "core/TableText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t k_fields_used = 7;
using almanac::tabletext::trimmed;

// A decimal integer with optional surrounding white space and one leading
// sign, within the range of int.
std::optional<int> parseInteger(std::string_view field) {
    std::string_view s = trimmed(field);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

// The lookup writes numbers in plain decimal: digits without a sign, space
// or leading zero.
bool isPlainDecimal(std::string_view field) {
    return !field.empty() && field.size() <= 9 &&
           std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           (field == "0" || field.front() != '0');
}

// A field of the file as a complaint quotes it: cut short, since a line of
// the file may be of any length.
std::string quotedField(std::string_view field) {
    constexpr std::size_t k_shown = 24;
    std::string q(1, '"');
    q.append(field.substr(0, k_shown));
    if (field.size() > k_shown)
        q += "...";
    return q += '"';
}

void logLineError(std::string_view resourceName, std::size_t lineNumber, const std::string& what) {
    almanac::EngineHooks::logError("Failed to load solar-term table " + std::string(resourceName) +
                                   ": line " + std::to_string(lineNumber) + ": " + what);
}

std::string termName(int year, int index) {
    return "term " + std::to_string(index) + " of " + std::to_string(year);
}

// One term as read, for the checks across lines.
struct TermLine {
    int year, index;
    LocalDateTime instant;
    std::size_t lineNumber;
};

} // namespace

std::string almanac::SolarTermTable::key(int year, int termIndex) {
    return std::to_string(year) + '_' + std::to_string(termIndex);
}

namespace {

// The lines of a table, checked one by one and against each other, in the
// order of their years and indexes with repeats dropped; nullopt (and the
// reason logged) on the first fault.
std::optional<std::vector<TermLine>> parseTerms(std::string_view text,
                                                std::string_view resourceName) {
    static constexpr std::array<const char*, 6> k_field_names = {"year", "month",  "day",
                                                                 "hour", "minute", "second"};
    std::vector<TermLine> terms;
    terms.reserve(text.size() / 24);
    const bool read = almanac::tabletext::forEachLine(text, [&](std::string_view line,
                                                                std::size_t lineNumber) {
        std::size_t count = 0;
        const auto fields = almanac::tabletext::fields<k_fields_used>(line, &count);
        if (!fields) {
            logLineError(resourceName, lineNumber,
                         "expected 7 tab-separated fields, found " + std::to_string(count));
            return false;
        }
        std::array<int, 6> v{};
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto n = parseInteger((*fields)[i + 1]);
            if (!n) {
                logLineError(resourceName, lineNumber,
                             std::string(k_field_names[i]) +
                                 " is not a number: " + quotedField((*fields)[i + 1]));
                return false;
            }
            v[i] = *n;
        }
        const auto index = parseInteger((*fields)[0]);
        if (!isPlainDecimal((*fields)[0]) || *index >= almanac::SolarTermTable::termsPerYear) {
            logLineError(resourceName, lineNumber,
                         "term index is not 0 ... 23 in plain decimal: " +
                             quotedField((*fields)[0]));
            return false;
        }
        if (!isPlainDecimal((*fields)[1])) {
            logLineError(resourceName, lineNumber,
                         "year is not in plain decimal: " + quotedField((*fields)[1]));
            return false;
        }
        // The table writes a leap second as 60; it stands for second 0 of the
        // same minute.
        if (v[5] == 60)
            v[5] = 0;
        if (!LocalDateTime::isValidCivil(v[0], v[1], v[2], v[3], v[4], v[5])) {
            logLineError(resourceName, lineNumber, "not a valid date and time");
            return false;
        }
        if (v[1] != *index / 2 + 1) {
            logLineError(resourceName, lineNumber,
                         termName(v[0], *index) + " falls in month " + std::to_string(v[1]) +
                             ", not in month " + std::to_string(*index / 2 + 1));
            return false;
        }
        terms.push_back({v[0], *index, LocalDateTime::fromCivil(v[0], v[1], v[2], v[3], v[4], v[5]),
                         lineNumber});
        return true;
    });
    if (!read)
        return std::nullopt;

    // In the order of the years and indexes, a term repeated as it was is
    // kept once; any other must come after the one before it.
    std::stable_sort(terms.begin(), terms.end(), [](const TermLine& a, const TermLine& b) {
        return std::pair(a.year, a.index) < std::pair(b.year, b.index);
    });
    std::vector<TermLine> kept;
    kept.reserve(terms.size());
    for (const TermLine& t : terms) {
        if (!kept.empty()) {
            const TermLine& before = kept.back();
            const bool same = before.year == t.year && before.index == t.index;
            if (same && before.instant == t.instant)
                continue;
            if (same) {
                logLineError(resourceName, t.lineNumber,
                             termName(t.year, t.index) +
                                 " is given again with another instant (line " +
                                 std::to_string(before.lineNumber) + ")");
                return std::nullopt;
            }
            if (t.instant <= before.instant) {
                logLineError(resourceName, t.lineNumber,
                             termName(t.year, t.index) + " is not after " +
                                 termName(before.year, before.index) + " (line " +
                                 std::to_string(before.lineNumber) + ")");
                return std::nullopt;
            }
        }
        kept.push_back(t);
    }
    return kept;
}

} // namespace

std::optional<almanac::SolarTermTable::Map>
almanac::SolarTermTable::parse(std::string_view text, std::string_view resourceName) {
    const auto terms = parseTerms(text, resourceName);
    if (!terms)
        return std::nullopt;
    Map map;
    for (const TermLine& t : *terms)
        map.emplace(key(t.year, t.index), t.instant);
    return map;
}

std::optional<std::string> almanac::SolarTermTable::checkWhole(const Map& map) {
    return checkWhole(almanac::SolarTermIndex(map));
}

std::optional<std::string>
almanac::SolarTermTable::checkWhole(const almanac::SolarTermIndex& index) {
    constexpr int k_first_year = almanac::CalendarDomain::firstYear,
                  k_last_year = almanac::CalendarDomain::lastYear;
    if (!index.empty())
        for (const int y : {index.firstYear(), index.lastYear()})
            if (y < k_first_year - 1 || y > k_last_year + 1)
                return "year " + std::to_string(y) + " is outside " +
                       std::to_string(k_first_year - 1) + " ... " + std::to_string(k_last_year + 1);
    for (int y = k_first_year - 1; y <= k_last_year + 1; ++y) {
        const bool optional = y < k_first_year || y > k_last_year;
        if (optional && !index.find(y, 0))
            continue;
        for (int k = 0; k < termsPerYear; ++k)
            if (!index.find(y, k))
                return termName(y, k) + " is missing";
    }
    return std::nullopt;
}

std::optional<almanac::SolarTermTable::Map>
almanac::SolarTermTable::load(const std::string& resourceName) {
    const auto text = almanac::EngineHooks::readResource(resourceName);
    if (!text) {
        logMissing(resourceName);
        return std::nullopt;
    }
    return parse(*text, resourceName);
}

void almanac::SolarTermTable::logMissing(const std::string& resourceName) {
    almanac::EngineHooks::logError("Failed to read solar-term table " + resourceName +
                                   ": resource missing or unreadable");
}

almanac::SolarTermIndex::SolarTermIndex(const almanac::SolarTermTable::Map& map) {
    if (map.empty())
        return;
    // A key names year y only when its year field reads y, so the years of
    // the entries bound every year a lookup can hit.
    const auto [lo, hi] =
        std::minmax_element(map.begin(), map.end(), [](const auto& a, const auto& b) {
            return a.second.year() < b.second.year();
        });
    firstYear_ = lo->second.year();
    const int lastYear = hi->second.year();
    entries_.resize(std::size_t(lastYear - firstYear_ + 1) * almanac::SolarTermTable::termsPerYear);
    for (int y = firstYear_; y <= lastYear; ++y)
        for (int k = 0; k < almanac::SolarTermTable::termsPerYear; ++k)
            if (const auto it = map.find(almanac::SolarTermTable::key(y, k)); it != map.end())
                entries_[slot(y, k)] = it->second;
}

std::optional<almanac::SolarTermIndex>
almanac::SolarTermIndex::parse(std::string_view text, std::string_view resourceName) {
    const auto terms = parseTerms(text, resourceName);
    if (!terms)
        return std::nullopt;
    almanac::SolarTermIndex index;
    if (terms->empty())
        return index;
    // The lines are in the order of their years.
    index.firstYear_ = terms->front().year;
    index.entries_.resize(std::size_t(terms->back().year - index.firstYear_ + 1) *
                          almanac::SolarTermTable::termsPerYear);
    for (const TermLine& t : *terms)
        index.entries_[index.slot(t.year, t.index)] = t.instant;
    return index;
}

std::optional<almanac::SolarTermIndex>
almanac::SolarTermIndex::read(const std::string& resourceName, bool* missing) {
    const auto text = EngineHooks::readResource(resourceName);
    if (missing)
        *missing = !text;
    if (!text) {
        SolarTermTable::logMissing(resourceName);
        return std::nullopt;
    }
    return parse(*text, resourceName);
}

std::optional<std::string> almanac::SolarTermTable::logIfNotWhole(const SolarTermIndex& index,
                                                                  const std::string& resourceName) {
    auto fault = checkWhole(index);
    if (fault)
        EngineHooks::logError("Solar-term table " + resourceName + " is not whole: " + *fault);
    return fault;
}

almanac::SolarTermTable::Map almanac::SolarTermIndex::toMap() const {
    almanac::SolarTermTable::Map map;
    for (int y = firstYear_; y <= lastYear(); ++y)
        for (int k = 0; k < almanac::SolarTermTable::termsPerYear; ++k)
            if (const LocalDateTime* t = find(y, k))
                map.emplace(almanac::SolarTermTable::key(y, k), *t);
    return map;
}
