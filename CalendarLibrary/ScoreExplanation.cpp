#include "ScoreExplanation.h"

#include "AuspiciousDaySearch.h"
#include "ChineseCalendarConvert.h"

ScoreExplanation ScoreExplanation::ofCurrentDate(Activity activity) {
    using CCC = ChineseCalendarConvert;
    ScoreExplanation why;
    why.activity = activity;
    why.terms = CCC::getscoreterms(activity);
    for (const ScoreTerm& t : why.terms)
        why.score += t.weight;
    const std::vector<std::string_view> warnings = CCC::getdaywarnings();
    const bool warned = !warnings.empty();
    // The verdict is the search's: listed as 宜, as 忌, or in neither list.
    if (AuspiciousDaySearch::qualifies(true, why.score, false))
        why.warnings = warnings;
    why.verdict = AuspiciousDaySearch::qualifies(true, why.score, warned)    ? Verdict::suitable
                  : AuspiciousDaySearch::qualifies(false, why.score, warned) ? Verdict::unsuitable
                                                                             : Verdict::neither;
    return why;
}
