#pragma once

#include "core/StemBranch.h"

#include <array>
#include <cstdint>
#include <string_view>

// Compile-time reading of the rule tables, which are written in the
// almanac's own characters so that each row can be held against the
// almanac's tables by eye:
//
//   almanac::ruletext::stem("庚")        // 6
//   almanac::ruletext::branch("申")      // 8
//   almanac::ruletext::officer("開")     // 10
//   almanac::ruletext::dayMatch("丙午 丁巳").matches(day)
//
// Every function here is constexpr: a misspelt cell fails the build instead
// of silently matching nothing.
namespace almanac::ruletext {

inline constexpr std::array<std::string_view, 10> k_stem_chars = {"甲", "乙", "丙", "丁", "戊",
                                                                  "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> k_branch_chars = {
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
// Construct officers by index 0-11, the order of getconstruct.
inline constexpr std::array<std::string_view, 12> k_officer_chars = {
    "建", "除", "滿", "平", "定", "執", "破", "危", "成", "收", "開", "閉"};

// Index of token in names, or -1.
template <std::size_t N>
constexpr int find(const std::array<std::string_view, N>& names, std::string_view token) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == token)
            return int(i);
    return -1;
}

constexpr int stem(std::string_view token) {
    const int i = find(k_stem_chars, token);
    if (i < 0)
        throw "not a heavenly stem";
    return i;
}

constexpr int branch(std::string_view token) {
    const int i = find(k_branch_chars, token);
    if (i < 0)
        throw "not an earthly branch";
    return i;
}

constexpr int officer(std::string_view token) {
    const int i = find(k_officer_chars, token);
    if (i < 0)
        throw "not a construct officer";
    return i;
}

// A two-character pillar such as "甲子"; each character is three UTF-8 bytes.
constexpr StemBranch pillar(std::string_view token) {
    if (token.size() != 6)
        throw "a pillar is two characters";
    const StemBranch p{stem(token.substr(0, 3)), branch(token.substr(3, 3))};
    if (!p.ok())
        throw "stem and branch of a pillar must share parity";
    return p;
}

// Splits text at sep, skipping empty pieces; calls f on each piece.
template <class F> constexpr void forEachToken(std::string_view text, std::string_view sep, F f) {
    while (!text.empty()) {
        const auto at = text.find(sep);
        const auto token = text.substr(0, at);
        if (!token.empty())
            f(token);
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + sep.size());
    }
}

// What the day must be for one month's cell of a rule: a day matches when its
// stem, its branch or its whole pillar is in the cell.
struct DayMatch {
    std::uint16_t stems = 0;
    std::uint16_t branches = 0;
    std::uint64_t pillars = 0; // bit k: cycle position k

    constexpr bool matches(StemBranch day) const noexcept {
        return ((stems >> day.stem) & 1u) || ((branches >> day.branch) & 1u) ||
               ((pillars >> day.cyclePosition()) & 1u);
    }
};

// What a table's cells may hold.
enum class CellKind { Branches, Stems, StemOrBranch, Pillars };

// One cell: space-separated stems, branches or pillars, as kind allows.
constexpr DayMatch dayMatch(std::string_view cell, CellKind kind) {
    DayMatch m;
    forEachToken(cell, " ", [&](std::string_view token) {
        if (token.size() == 6 && kind == CellKind::Pillars) {
            m.pillars |= std::uint64_t{1} << pillar(token).cyclePosition();
        } else if (find(k_branch_chars, token) >= 0 &&
                   (kind == CellKind::Branches || kind == CellKind::StemOrBranch)) {
            m.branches |= std::uint16_t(1u << branch(token));
        } else if (find(k_stem_chars, token) >= 0 &&
                   (kind == CellKind::Stems || kind == CellKind::StemOrBranch)) {
            m.stems |= std::uint16_t(1u << stem(token));
        } else {
            throw "cell entry does not fit the table's kind";
        }
    });
    if (m.stems == 0 && m.branches == 0 && m.pillars == 0)
        throw "empty cell";
    return m;
}

// A rule over the month branch: cell i says what the day must be in a month
// whose branch is i (子 0 ... 亥 11).
using MonthTable = std::array<DayMatch, 12>;

constexpr MonthTable monthTable(CellKind kind, const std::array<std::string_view, 12>& cells) {
    MonthTable t{};
    for (std::size_t i = 0; i < 12; ++i)
        t[i] = dayMatch(cells[i], kind);
    return t;
}

} // namespace almanac::ruletext
