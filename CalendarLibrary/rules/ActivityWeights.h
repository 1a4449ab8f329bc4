#pragma once

#include "rules/Activity.h"
#include "rules/RuleText.h"
#include "rules/Spirit.h"
#include "rules/SpiritRules.h"

#include <array>
#include <cstdint>
#include <string_view>

// The weight table of the twenty activity scores. A score starts at 0; the
// day's construct officer adds its weight, and every spirit or day rule of
// the row that falls on the day adds the weight of its column. Where two
// terms fall on the same officer (天巫 and 天狗 on 滿, 土府 on 建, 月破 on 破)
// both count.
//
// Cells: officers as "name weight" pairs; the others as comma-separated
// spirit names ("大時" for 大時 大敗 咸池), "stem X" for every day of stem X and
// "branch X" for every day of branch X; "—" for none.
namespace almanac::activityweights {

// What a score operation takes besides the month and day pillars.
enum class ScoreArgs : std::uint8_t {
    MonthDay,        // (month, day)
    Date,            // (month, day, checkdatetime)
    DateAndLunarDay, // (month, day, checkdatetime, lunar_day, lunar_month_num_of_day)
};

struct WeightRow {
    Activity activity;
    std::string_view operation;
    ScoreArgs args;
    std::string_view officers, plus3, plus1, minus1, minus3;
};

using enum ScoreArgs;

// clang-format off
inline constexpr WeightRow k_weight_rows[] = {
    {Activity::pray, "score_pray_to_god", MonthDay,
     "開 +3",
     "天赦, 天願",
     "天德, 天德合, 天巫, 月德, 月德合, 月恩, 時德, 四相",
     "—",
     "天狗, branch 寅"},
    {Activity::bless, "score_get_blessed", Date,
     "建 -3 平 -3 破 -3 收 -3 開 +3",
     "天赦, 天願",
     "天德, 天德合, 月德, 月德合, 月恩, 時德, 四相, 益後, 續世",
     "劫煞, 災煞, 月煞, 月刑, 月害",
     "四離, 四絕, 四廢"},
    {Activity::school, "score_school", MonthDay,
     "破 -3 成 +3 開 +3",
     "—",
     "—",
     "—",
     "四廢"},
    {Activity::work, "score_goto_work", Date,
     "建 +3 除 +3 滿 -3 平 -3 破 -3 收 -3 開 +3 閉 -3",
     "天赦, 天願",
     "天德, 天德合, 天喜, 月德, 月德合, 月恩",
     "劫煞, 災煞, 月煞, 月刑, 月厭, 天吏, 往亡",
     "四離, 四絕, 四廢, 二分二至"},
    {Activity::ask_name, "score_ask_name", DateAndLunarDay,
     "建 -3 滿 -3 平 -3 破 -3 收 -3 閉 -3",
     "天赦, 天願",
     "天德, 天德合, 天喜, 月德, 月德合, 月恩, 時德, 四相, 三合, 六合, 民日",
     "劫煞, 災煞, 月刑, 月厭, 月害, 天吏",
     "月晦, 四離, 四絕, 四廢, 二分二至"},
    {Activity::marriage, "score_marriage", DateAndLunarDay,
     "破 -3 收 -3 閉 -3",
     "—",
     "天德, 天德合, 天赦, 天願, 天喜, 月德, 月德合, 三合, 六合",
     "劫煞, 災煞, 月煞, 月刑, 月破, 月厭, 月害, 天吏, 往亡, 歸忌",
     "月晦, 四離, 四絕, 四廢, 二分二至, 大時, 三娘煞"},
    {Activity::moving, "score_moving", DateAndLunarDay,
     "平 -3 破 -3 成 +3 收 -3 開 +3 閉 -3",
     "天赦, 天願",
     "天德, 天德合, 天馬, 驛馬, 月德, 月德合, 月恩",
     "劫煞, 災煞, 月煞, 月刑, 天吏, 往亡, 歸忌",
     "月晦, 四離, 四絕, 四廢, 二分二至"},
    {Activity::bedding, "score_bedding", DateAndLunarDay,
     "平 -3 破 -3 危 +3 收 -3 閉 -3",
     "—",
     "—",
     "劫煞, 災煞, 月煞, 月厭, 天吏, 五墓",
     "月晦, 四離, 四絕, 四廢, branch 申"},
    {Activity::release, "score_release", DateAndLunarDay,
     "建 -3 除 +3 平 -3 定 -3 收 -3 開 +3",
     "天赦",
     "天德, 天德合, 月德, 月德合, 月恩, 時德, 四相, 解神",
     "劫煞, 災煞, 月煞, 月刑, 月厭, 天吏, 遊禍, 五墓",
     "大時, 四窮"},
    {Activity::building, "score_building", DateAndLunarDay,
     "建 -3 平 -3 定 -3 收 -3 開 +3",
     "天赦, 天願",
     "天德, 天德合, 月德, 月德合, 月恩, 時德, 四相, 三合, 王日",
     "劫煞, 災煞, 月煞, 月刑, 月厭, 天吏, 五墓, 土符, 地囊",
     "月晦, 四離, 四絕, 四廢, 大時"},
    {Activity::fixdoor, "score_fixdoor", DateAndLunarDay,
     "建 -3 平 -3 定 -3 收 -3 開 +3 閉 -3",
     "天赦, 天願",
     "天德, 天德合, 月德, 月德合, 月恩, 三合",
     "劫煞, 災煞, 月煞, 月刑, 月厭, 天吏",
     "月晦, 四離, 四絕, 四廢"},
    {Activity::breakhouse, "score_breakhouse", DateAndLunarDay,
     "建 -3 破 +3",
     "—",
     "—",
     "劫煞, 災煞, 月煞, 月刑, 月厭, 土符",
     "—"},
    {Activity::fishing, "score_fishing", DateAndLunarDay,
     "執 +3 危 +3 收 +3",
     "—",
     "—",
     "—",
     "往亡, 二分二至"},
    {Activity::fillholes, "score_fillholes", DateAndLunarDay,
     "滿 +3 平 -3 破 -3 收 -3 閉 +3",
     "—",
     "—",
     "劫煞, 災煞, 月煞, 月刑",
     "四廢"},
    {Activity::decorate, "score_decorate", DateAndLunarDay,
     "建 -3 平 +3",
     "—",
     "—",
     "月厭, 土符, 地囊",
     "—"},
    {Activity::plant, "score_plant", DateAndLunarDay,
     "建 -3 平 -3 定 -3 破 -3 開 +3",
     "天赦, 天願",
     "天德, 天德合, 月德, 月德合, 月恩, 民日, 王日, 母倉",
     "劫煞, 災煞, 月煞, 月刑, 月厭, 天吏, 五墓, 土符",
     "四廢, 大時, stem 乙"},
    {Activity::drillwell, "score_drillwell", DateAndLunarDay,
     "建 -3 平 -3 破 -3 收 -3 開 +3 閉 -3",
     "—",
     "—",
     "劫煞, 災煞, 月煞, 月刑, 月厭, 土符",
     "四廢"},
    {Activity::eatgrass, "score_eatgrass", DateAndLunarDay,
     "平 -3 破 -3",
     "天赦, 天願",
     "天德, 天德合, 月德, 月德合, 民日, 母倉, 五富",
     "劫煞, 災煞, 月煞, 月刑, 月厭, 月害, 五墓",
     "四廢"},
    {Activity::openwarehouse, "score_openwarehouse", DateAndLunarDay,
     "建 -3 滿 +3 平 -3 執 -3 破 -3 收 -3 閉 -3",
     "—",
     "月恩, 時德, 四相, 五富",
     "劫煞, 災煞, 月煞, 月刑, 月厭, 月害, 天吏, 土府, 土符, 九空, 四耗, 四窮, 五虛",
     "月晦, 四離, 四絕, 四廢, stem 甲"},
    {Activity::trade, "score_trade", DateAndLunarDay,
     "滿 +3 平 -3 執 -3 破 -3 成 +3 開 +3",
     "天願",
     "民日, 五富",
     "劫煞, 災煞, 月煞, 月刑, 月厭, 月害, 天吏, 九空, 四耗, 四窮",
     "月晦, 四離, 四絕, 四廢"},
};
// clang-format on

// A row read into numbers: the weight of each officer, the set of spirits
// the row weighs with the weight of each, and the day-stem and day-branch
// terms.

struct DayTerm {
    enum class Kind : std::uint8_t { DayStem, DayBranch };
    Kind kind{};
    std::uint8_t value = 0; // the stem or branch
    std::int8_t weight = 0;
};

struct Weights {
    ScoreArgs args{};
    std::array<std::int8_t, 12> officer{};
    SpiritSet needed = 0;                             // every spirit of the row
    std::array<std::int8_t, k_spirit_count> spirit{}; // by Spirit; 0 outside `needed`
    std::array<DayTerm, 2> dayTerms{};
    std::uint8_t dayTermCount = 0;
};

namespace detail {

constexpr int weightOf(std::string_view text) {
    if (text == "+3")
        return 3;
    if (text == "-3")
        return -3;
    throw "an officer weighs +3 or -3";
}

constexpr Weights compile(const WeightRow& row) {
    Weights w;
    w.args = row.args;
    std::array<bool, 12> officerSeen{};
    bool nameNext = true;
    int officer = 0;
    ruletext::forEachToken(row.officers, " ", [&](std::string_view token) {
        if (nameNext) {
            officer = ruletext::officer(token);
            if (officerSeen[officer])
                throw "an officer weighed twice";
            officerSeen[officer] = true;
        } else {
            w.officer[officer] = std::int8_t(weightOf(token));
        }
        nameNext = !nameNext;
    });
    if (!nameNext)
        throw "an officer without its weight";

    std::array<bool, 10 + 12> daySeen{};
    auto addTerms = [&](std::string_view cell, int weight) {
        if (cell == "—")
            return;
        ruletext::forEachToken(cell, ", ", [&](std::string_view token) {
            const bool stem = token.starts_with("stem "), branch = token.starts_with("branch ");
            if (stem || branch) {
                DayTerm t;
                t.kind = stem ? DayTerm::Kind::DayStem : DayTerm::Kind::DayBranch;
                t.value = std::uint8_t(stem ? ruletext::stem(token.substr(5))
                                            : ruletext::branch(token.substr(7)));
                t.weight = std::int8_t(weight);
                const std::size_t seenAt = stem ? t.value : 10u + t.value;
                if (daySeen[seenAt])
                    throw "a term listed twice in one row";
                daySeen[seenAt] = true;
                if (w.dayTermCount == w.dayTerms.size())
                    throw "too many day terms in one row";
                w.dayTerms[w.dayTermCount++] = t;
                return;
            }
            const Spirit s = spiritNamed(token);
            const auto kind = spiritrules::ruleOf(s).kind;
            if (spiritrules::readsYear(kind))
                throw "no score reads the year pillar";
            if (spiritrules::readsDate(kind) && row.args == MonthDay)
                throw "a date check in a score that takes no date";
            if (spiritrules::readsLunarDay(kind) && row.args != DateAndLunarDay)
                throw "a lunar-day rule in a score that takes no lunar day";
            if (w.needed & bitOf(s))
                throw "a term listed twice in one row";
            w.needed |= bitOf(s);
            w.spirit[std::size_t(s)] = std::int8_t(weight);
        });
    };
    addTerms(row.plus3, 3);
    addTerms(row.plus1, 1);
    addTerms(row.minus1, -1);
    addTerms(row.minus3, -3);
    return w;
}

constexpr std::array<Weights, k_activity_count> compileAll() {
    static_assert(std::size(k_weight_rows) == k_activity_count);
    std::array<Weights, k_activity_count> all{};
    for (std::size_t i = 0; i < k_activity_count; ++i) {
        if (k_weight_rows[i].activity != Activity(i))
            throw "weight rows must follow the declaration order of the activities";
        all[i] = compile(k_weight_rows[i]);
    }
    return all;
}

} // namespace detail

// By Activity.
inline constexpr std::array<Weights, k_activity_count> k_weights = detail::compileAll();

constexpr const Weights& weightsOf(Activity a) noexcept {
    return k_weights[std::size_t(a)];
}

// Every spirit that some score weighs.
inline constexpr SpiritSet k_all_weighed = [] {
    SpiritSet all = 0;
    for (const Weights& w : k_weights)
        all |= w.needed;
    return all;
}();

} // namespace almanac::activityweights
