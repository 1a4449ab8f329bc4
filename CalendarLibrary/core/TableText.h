#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

// The one reader of the engine's tab-separated resource tables (solar terms,
// pentads, moon phases, the lists of uncertain days), so that every table
// agrees on what a line is:
//
// - the text is split at line feeds; each line is trimmed of white space at
//   both ends (a carriage return included) and a line empty after that is
//   skipped;
// - a line is split at tabs; a table reads the first N fields and ignores any
//   after them; fewer than N fail the line.
//
//   almanac::tabletext::forEachLine(text, [](std::string_view line, std::size_t number) {
//       const auto fields = almanac::tabletext::fields<7>(line);   // nullopt: fewer than 7
//       ...
//       return true;                                      // false stops the walk
//   });
namespace almanac::tabletext {

inline constexpr std::string_view k_white_space = " \t\r\n\f\v";

constexpr bool isWhiteSpace(char c) noexcept {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr std::string_view trimmed(std::string_view s) noexcept {
    // Most lines have nothing to trim.
    if (!s.empty() && !isWhiteSpace(s.front()) && !isWhiteSpace(s.back()))
        return s;
    const auto first = s.find_first_not_of(k_white_space);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(k_white_space) - first + 1);
}

// Calls line(trimmed line, 1-based line number) for every line that is not
// blank; stops, and returns false, at the first call that returns false.
template <class Line> bool forEachLine(std::string_view text, Line line) {
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view l = trimmed(text.substr(start, end - start));
        start = end + 1;
        ++number;
        if (!l.empty() && !line(l, number))
            return false;
    }
    return true;
}

// The first N tab-separated fields of a line; fields after them are ignored.
// nullopt when the line has fewer; `found` then tells how many it has.
template <std::size_t N>
constexpr std::optional<std::array<std::string_view, N>> fields(std::string_view line,
                                                                std::size_t* found = nullptr) {
    std::array<std::string_view, N> out{};
    std::size_t from = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (from > line.size()) {
            if (found)
                *found = i;
            return std::nullopt;
        }
        const std::size_t tab = std::min(line.find('\t', from), line.size());
        out[i] = line.substr(from, tab - from);
        from = tab + 1;
    }
    return out;
}

// Digits only, at most nine of them: no sign, no space, no other form.
inline std::optional<int> plainNumber(std::string_view field) noexcept {
    int value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || field.size() > 9 || field.front() == '-' || field.front() == '+' ||
        ec != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

enum class NumbersFault : unsigned char { none, tooFewFields, notPlainNumber };

// plainNumber() over the first N fields of a line, read in one pass; fewer
// fields than N is the fault named even when a field is also not a number.
template <std::size_t N>
NumbersFault plainNumbers(std::string_view line, std::array<int, N>& values) noexcept {
    std::size_t field = 0, digits = 0;
    bool plain = true;
    int value = 0;
    const auto endField = [&] {
        plain = plain && digits > 0 && digits <= 9;
        if (field < N)
            values[field] = value;
        ++field;
        digits = 0;
        value = 0;
    };
    for (const char c : line) {
        if (c == '\t') {
            endField();
            if (field == N)
                break;
        } else if (c >= '0' && c <= '9') {
            value = digits < 9 ? value * 10 + (c - '0') : value;
            ++digits;
        } else {
            plain = false;
            ++digits;
        }
    }
    if (field < N)
        endField();
    if (field < N)
        return NumbersFault::tooFewFields;
    return plain ? NumbersFault::none : NumbersFault::notPlainNumber;
}

} // namespace almanac::tabletext
