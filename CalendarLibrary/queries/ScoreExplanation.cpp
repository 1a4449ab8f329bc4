/*
 * Builds the account of one activity's score on one day: its terms, their sum, the warnings that
 * mattered and the verdict. Both public entry points only gather terms and warnings, one from the
 * calendar's current date and the other from a reckoned day, then pass them to the same helper, so
 * their verdicts follow the same steps.
 */
#include "queries/ScoreExplanation.h"

#include "adapter/ChineseCalendarConvert.h"
#include "queries/AuspiciousDaySearch.h"
#include "rules/Auspice.h"

namespace {

almanac::ScoreExplanation explanation(almanac::Activity activity,
                                      std::vector<almanac::ScoreTerm> terms,
                                      std::vector<std::string_view> warnings) {
    almanac::ScoreExplanation why;
    why.activity = activity;
    why.terms = std::move(terms);
    for (const almanac::ScoreTerm& t : why.terms)
        why.score += t.weight;
    // Read before the move below, which can leave the vector empty; the verdict still needs to
    // know that a warning held.
    const bool warned = !warnings.empty();
    // The verdict is the search's: listed as 宜, as 忌, or in neither list.
    if (almanac::AuspiciousDaySearch::qualifies(true, why.score, false))
        why.warnings = std::move(warnings);
    using almanac::AuspiciousDaySearch::qualifies;
    // Suitable is tried first, then unsuitable. The real flag goes in here, while the test above
    // passes false to ask what the score alone would give.
    why.verdict = qualifies(true, why.score, warned) ? almanac::ScoreExplanation::Verdict::suitable
                  : qualifies(false, why.score, warned)
                      ? almanac::ScoreExplanation::Verdict::unsuitable
                      : almanac::ScoreExplanation::Verdict::neither;
    return why;
}

} // namespace

almanac::ScoreExplanation almanac::ScoreExplanation::ofCurrentDate(almanac::Activity activity) {
    using CCC = ChineseCalendarConvert;
    return explanation(activity, CCC::getscoreterms(activity), CCC::getdaywarnings());
}

almanac::ScoreExplanation almanac::ScoreExplanation::of(const almanac::Day& day,
                                                        almanac::Activity activity,
                                                        const almanac::Tables& tables) {
    // Borrows the solar terms by pointer, so the tables must outlive the scoreTerms call.
    const almanac::auspice::Inputs in{.year = day.yearPillar,
                                      .month = day.monthPillar,
                                      .day = day.dayPillar,
                                      .date = day.moment,
                                      .lunarDay = day.lunar.day,
                                      .lunarMonthDays = day.lunar.daysInMonth,
                                      .terms = &tables.solarTerms()};
    return explanation(activity, almanac::auspice::scoreTerms(activity, in),
                       std::vector<std::string_view>(day.warnings.begin(), day.warnings.end()));
}
