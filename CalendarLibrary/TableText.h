#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// The pieces of text the engine's tab-separated resource tables are read
// with: a line or field without surrounding white space, and a number in the
// plain digits the generators write.
namespace tabletext {

inline constexpr std::string_view k_white_space = " \t\r\n\f\v";

constexpr std::string_view trimmed(std::string_view s) noexcept {
    const auto first = s.find_first_not_of(k_white_space);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(k_white_space) - first + 1);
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

} // namespace tabletext
