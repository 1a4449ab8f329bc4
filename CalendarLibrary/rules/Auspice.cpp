/*
 * Decides which spirits fall on a day and turns them into activity scores. The holding function
 * produces a spirit set, and the scoring functions walk a weight row against that set through
 * forEachTerm, either summing the weights or recording them as named terms. Nothing is kept
 * between calls: the result depends on the inputs and the solar-term table they point to.
 */
#include "rules/Auspice.h"

#include "facts/DayFacts.h"
#include "rules/DayWarnings.h"

namespace almanac::auspice {

namespace {

using spiritrules::RuleKind;

// True when one of the terms of `year` falls on the calendar day `serialDay`.
bool termOnDay(const SolarTermIndex* table, const std::array<int, 4>& terms, int year,
               std::int64_t serialDay) noexcept {
    if (!table)
        return false;
    // A term the table does not have comes back null and is passed over. Whole day numbers are
    // compared, so the hour of the term plays no part.
    for (int k : terms)
        if (const LocalDateTime* t = table->find(year, k); t && t->serialDay() == serialDay)
            return true;
    return false;
}

} // namespace

// Looks one day ahead: with a solstice on 21 June, 20 June holds. Using the date's own year is
// enough even on 31 December, because none of these terms falls on 1 January.
bool fourDepart(LocalDateTime date, const SolarTermIndex* terms) noexcept {
    return termOnDay(terms, daywarnings::k_equinox_solstice_terms, date.year(),
                     date.serialDay() + 1);
}

bool fourEnd(LocalDateTime date, const SolarTermIndex* terms) noexcept {
    return termOnDay(terms, daywarnings::k_season_start_terms, date.year(), date.serialDay() + 1);
}

bool twoTwo(LocalDateTime date, const SolarTermIndex* terms) noexcept {
    return termOnDay(terms, daywarnings::k_equinox_solstice_terms, date.year(), date.serialDay());
}

// Kinds that need more than the month and day pillars are settled here; the rest go to the pillar
// rules.
bool holds(Spirit s, const Inputs& in) noexcept {
    switch (spiritrules::ruleOf(s).kind) {
    case RuleKind::YearClash:
        return in.day.branch == daywarnings::clashingBranch(in.year.branch);
    case RuleKind::YearStemDay:
        return in.day == daywarnings::k_upsock_days[std::size_t(in.year.stem)];
    case RuleKind::LastLunarDay:
        return spiritrules::isLastLunarDay(in.lunarMonthDays, in.lunarDay);
    case RuleKind::ThreeLadyDay:
        return spiritrules::isThreeLadyDay(in.lunarDay);
    case RuleKind::DayBeforeEquinoxSolstice:
        return fourDepart(in.date, in.terms);
    case RuleKind::DayBeforeSeasonStart:
        return fourEnd(in.date, in.terms);
    case RuleKind::EquinoxSolsticeDay:
        return twoTwo(in.date, in.terms);
    default:
        return spiritrules::holdsOnPillars(s, in.month, in.day);
    }
}

SpiritSet holding(SpiritSet wanted, const Inputs& in) noexcept {
    SpiritSet result = spiritrules::pillarSpirits(in.month, in.day) & wanted;
    // Only wanted spirits the pillars could not decide are tested singly. Clearing the lowest set
    // bit each round makes the loop visit bits 1 and 3 of binary 1010, then stop.
    for (SpiritSet rest = wanted & ~spiritrules::k_pillar_decided; rest; rest &= rest - 1) {
        const auto s = Spirit(std::countr_zero(rest));
        if (holds(s, in))
            result |= bitOf(s);
    }
    return result;
}

// Spirits outside the row are ignored, but one missing from the set silently adds nothing. For
// marriage, officer 破 (-3) with 月破 (-1) contributes -4.
int evaluate(const activityweights::Weights& w, SpiritSet spirits, const Inputs& in) noexcept {
    int score = 0;
    forEachTerm(w, spirits, in, [&score](ScoreTerm::Kind, int, int weight) { score += weight; });
    return score;
}

int evaluate(const activityweights::Weights& w, const Inputs& in) noexcept {
    return evaluate(w, holding(w.needed, in), in);
}

std::array<int, k_activity_count> scores(SpiritSet spirits, const Inputs& in) noexcept {
    std::array<int, k_activity_count> all{};
    for (std::size_t a = 0; a < k_activity_count; ++a)
        all[a] = evaluate(activityweights::k_weights[a], spirits, in);
    return all;
}

std::vector<ScoreTerm> scoreTerms(Activity activity, const Inputs& in) {
    const activityweights::Weights& w = activityweights::weightsOf(activity);
    std::vector<ScoreTerm> terms;
    // The same walk as evaluate, so these weights add up to its score.
    forEachTerm(w, holding(w.needed, in), in, [&](ScoreTerm::Kind kind, int index, int weight) {
        std::string_view name;
        switch (kind) {
        case ScoreTerm::Kind::Officer:
            name = dayfacts::construct(in.month, in.day);
            break;
        case ScoreTerm::Kind::Spirit:
            name = spiritText(Spirit(index));
            break;
        case ScoreTerm::Kind::DayStem:
            name = k_stem_day_names[std::size_t(index)];
            break;
        case ScoreTerm::Kind::DayBranch:
            name = k_branch_day_names[std::size_t(index)];
            break;
        }
        terms.push_back({kind, index, weight, std::string(name)});
    });
    return terms;
}

} // namespace almanac::auspice
