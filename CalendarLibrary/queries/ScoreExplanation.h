#pragma once

#include "Day.h"
#include "Tables.h"
#include "rules/Activity.h"
#include "rules/ScoreTerm.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace almanac {

// Why the current date suits an activity, forbids it, or neither: the terms
// of its score with their weights, the day warnings that keep it out of the
// suitable list, and the verdict the lists and the search reach.
//
//   const auto tables = almanac::Tables::shared();
//   const auto day = almanac::day(LocalDateTime::fromCivil(2024, 2, 10), *tables);
//   const auto why = ScoreExplanation::of(day, Activity::trade, *tables);
//   why.terms      // {開日 +3, ...}, adding up to why.score
//   why.verdict    // Verdict::suitable
struct ScoreExplanation {
    enum class Verdict : std::uint8_t { suitable, unsuitable, neither };

    Activity activity{};
    int score = 0;
    std::vector<ScoreTerm> terms;
    // The day warnings that hold, when the score alone would have listed the
    // activity as suitable; empty otherwise, since they struck nothing.
    std::vector<std::string_view> warnings;
    Verdict verdict = Verdict::neither;

    // Of ChineseCalendarConvert's current date.
    static ScoreExplanation ofCurrentDate(Activity activity);
    // Of a day reckoned by almanac::day() with the same tables.
    static ScoreExplanation of(const almanac::Day& day, Activity activity,
                               const almanac::Tables& tables);
};

// "suitable", "unsuitable", "neither".
constexpr std::string_view verdictName(ScoreExplanation::Verdict v) noexcept {
    switch (v) {
    case ScoreExplanation::Verdict::suitable:
        return "suitable";
    case ScoreExplanation::Verdict::unsuitable:
        return "unsuitable";
    case ScoreExplanation::Verdict::neither:
        break;
    }
    return "neither";
}

} // namespace almanac
