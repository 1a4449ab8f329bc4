#include "SolarTermTable.h"

#include "CalendarDomain.h"
#include "EngineHooks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr std::string_view k_white_space = " \t\n\v\f\r";
constexpr std::size_t k_fields_used = 7;

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(k_white_space);
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(k_white_space);
    return s.substr(first, last - first + 1);
}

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
    EngineHooks::logError("Failed to load solar-term table " + std::string(resourceName) +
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

std::string SolarTermTable::key(int year, int termIndex) {
    return std::to_string(year) + '_' + std::to_string(termIndex);
}

std::optional<SolarTermTable::Map> SolarTermTable::parse(std::string_view text,
                                                         std::string_view resourceName) {
    static constexpr std::array<const char*, 6> k_field_names = {"year", "month",  "day",
                                                                 "hour", "minute", "second"};
    std::vector<TermLine> terms;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start <= text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;

        std::array<std::string_view, k_fields_used> fields;
        std::size_t count = 0;
        for (std::size_t from = 0; count < k_fields_used; ++count) {
            const std::size_t tab = std::min(line.find('\t', from), line.size());
            fields[count] = line.substr(from, tab - from);
            if (tab == line.size()) {
                ++count;
                break;
            }
            from = tab + 1;
        }
        if (count < k_fields_used) {
            logLineError(resourceName, lineNumber + 1,
                         "expected 7 tab-separated fields, found " + std::to_string(count));
            return std::nullopt;
        }

        std::array<int, 6> v{};
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto n = parseInteger(fields[i + 1]);
            if (!n) {
                logLineError(resourceName, lineNumber + 1,
                             std::string(k_field_names[i]) +
                                 " is not a number: " + quotedField(fields[i + 1]));
                return std::nullopt;
            }
            v[i] = *n;
        }
        const auto index = parseInteger(fields[0]);
        if (!isPlainDecimal(fields[0]) || *index >= termsPerYear) {
            logLineError(resourceName, lineNumber + 1,
                         "term index is not 0 ... 23 in plain decimal: " + quotedField(fields[0]));
            return std::nullopt;
        }
        if (!isPlainDecimal(fields[1])) {
            logLineError(resourceName, lineNumber + 1,
                         "year is not in plain decimal: " + quotedField(fields[1]));
            return std::nullopt;
        }
        // The table writes a leap second as 60; it stands for second 0 of the
        // same minute.
        if (v[5] == 60)
            v[5] = 0;
        if (!LocalDateTime::isValidCivil(v[0], v[1], v[2], v[3], v[4], v[5])) {
            logLineError(resourceName, lineNumber + 1, "not a valid date and time");
            return std::nullopt;
        }
        if (v[1] != *index / 2 + 1) {
            logLineError(resourceName, lineNumber + 1,
                         termName(v[0], *index) + " falls in month " + std::to_string(v[1]) +
                             ", not in month " + std::to_string(*index / 2 + 1));
            return std::nullopt;
        }
        terms.push_back({v[0], *index, LocalDateTime::fromCivil(v[0], v[1], v[2], v[3], v[4], v[5]),
                         lineNumber + 1});
    }

    // In the order of the years and indexes, a term repeated as it was is
    // kept once; any other must come after the one before it.
    std::stable_sort(terms.begin(), terms.end(), [](const TermLine& a, const TermLine& b) {
        return std::pair(a.year, a.index) < std::pair(b.year, b.index);
    });
    Map map;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const TermLine& t = terms[i];
        if (i > 0) {
            const TermLine& before = terms[i - 1];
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
        map.emplace(key(t.year, t.index), t.instant);
    }
    return map;
}

std::optional<std::string> SolarTermTable::checkWhole(const Map& map) {
    constexpr int k_first_year = CalendarDomain::firstYear, k_last_year = CalendarDomain::lastYear;
    // Keys are in plain decimal, so the year of a key is that of its instant.
    for (const auto& [lookupText, instant] : map)
        if (instant.year() < k_first_year - 1 || instant.year() > k_last_year + 1)
            return "year " + std::to_string(instant.year()) + " is outside " +
                   std::to_string(k_first_year - 1) + " ... " + std::to_string(k_last_year + 1);
    for (int y = k_first_year - 1; y <= k_last_year + 1; ++y) {
        const bool optional = y < k_first_year || y > k_last_year;
        if (optional && !map.contains(key(y, 0)))
            continue;
        for (int k = 0; k < termsPerYear; ++k)
            if (!map.contains(key(y, k)))
                return termName(y, k) + " is missing";
    }
    return std::nullopt;
}

std::optional<SolarTermTable::Map> SolarTermTable::load(const std::string& resourceName) {
    const auto text = EngineHooks::readResource(resourceName);
    if (!text) {
        EngineHooks::logError("Failed to read solar-term table " + resourceName +
                              ": resource missing or unreadable");
        return std::nullopt;
    }
    return parse(*text, resourceName);
}

SolarTermIndex::SolarTermIndex(const SolarTermTable::Map& map) {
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
    entries_.resize(std::size_t(lastYear - firstYear_ + 1) * SolarTermTable::termsPerYear);
    for (int y = firstYear_; y <= lastYear; ++y)
        for (int k = 0; k < SolarTermTable::termsPerYear; ++k)
            if (const auto it = map.find(SolarTermTable::key(y, k)); it != map.end())
                entries_[std::size_t(y - firstYear_) * SolarTermTable::termsPerYear +
                         std::size_t(k)] = it->second;
}

bool SolarTermIndex::loadInto(const std::string& resourceName, SolarTermTable::Map& map,
                              SolarTermIndex& index) {
    auto loaded = SolarTermTable::load(resourceName);
    if (!loaded) {
        map.clear();
        index = SolarTermIndex();
        return false;
    }
    map = std::move(*loaded);
    index = SolarTermIndex(map);
    return true;
}
