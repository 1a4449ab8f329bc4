#include "GoodBadCalculator.h"

#include "ActivityWeights.h"
#include "ChineseCalendarDetails.h"
#include "DayWarnings.h"
#include "SpiritLists.h"

#include <bit>

namespace {

using activityweights::DayTerm;
using activityweights::ScoreArgs;
using activityweights::Weights;
using spiritrules::RuleKind;

// Everything a rule may read. Each caller fills what its operation takes;
// the tables make sure no rule reads a field its caller left out.
struct DayInputs {
    StemBranch year{};
    StemBranch month{};
    StemBranch day{};
    LocalDateTime date{};
    int lunar_day = 0;
    int lunar_month_num_of_day = 0;
};

bool holds(Spirit s, const DayInputs& in) {
    switch (spiritrules::ruleOf(s).kind) {
    case RuleKind::YearClash:
        return GoodBadCalculator::checkyearbreak(in.year, in.month, in.day);
    case RuleKind::YearStemDay:
        return GoodBadCalculator::checkupsock(in.year, in.month, in.day);
    case RuleKind::LastLunarDay:
        return GoodBadCalculator::checkmonthfui(in.lunar_month_num_of_day, in.lunar_day);
    case RuleKind::ThreeLadyDay:
        return GoodBadCalculator::checkthreelady(in.lunar_day);
    case RuleKind::DayBeforeEquinoxSolstice:
        return GoodBadCalculator::checkfourdepart(in.date);
    case RuleKind::DayBeforeSeasonStart:
        return GoodBadCalculator::checkfourend(in.date);
    case RuleKind::EquinoxSolsticeDay:
        return GoodBadCalculator::checktwotwo(in.date);
    default:
        return spiritrules::holdsOnPillars(s, in.month, in.day);
    }
}

// The spirits of `wanted` that fall on the day.
SpiritSet holding(SpiritSet wanted, const DayInputs& in) {
    SpiritSet result = spiritrules::pillarSpirits(in.month, in.day) & wanted;
    for (SpiritSet rest = wanted & ~spiritrules::k_pillar_decided; rest; rest &= rest - 1) {
        const auto s = Spirit(std::countr_zero(rest));
        if (holds(s, in))
            result |= bitOf(s);
    }
    return result;
}

// Calls f(kind, index, weight) for every term of one row that holds on the
// day, given the spirits of the day (at least those the row weighs). The
// score and its explanation both walk the terms here, so they cannot part.
template <class F> void forEachTerm(const Weights& w, SpiritSet spirits, const DayInputs& in, F f) {
    const int officer = spiritrules::construct(in.month, in.day);
    if (const int weight = w.officer[std::size_t(officer)]; weight != 0)
        f(ScoreTerm::Kind::Officer, officer, weight);
    for (SpiritSet on = spirits & w.needed; on; on &= on - 1) {
        const int s = std::countr_zero(on);
        f(ScoreTerm::Kind::Spirit, s, int(w.spirit[std::size_t(s)]));
    }
    for (std::size_t i = 0; i < w.dayTermCount; ++i) {
        const DayTerm& t = w.dayTerms[i];
        const bool stem = t.kind == DayTerm::Kind::DayStem;
        if ((stem ? in.day.stem : in.day.branch) == t.value)
            f(stem ? ScoreTerm::Kind::DayStem : ScoreTerm::Kind::DayBranch, int(t.value),
              int(t.weight));
    }
}

// The score of one row, given the spirits of the day.
int evaluate(const Weights& w, SpiritSet spirits, const DayInputs& in) {
    int score = 0;
    forEachTerm(w, spirits, in, [&score](ScoreTerm::Kind, int, int weight) { score += weight; });
    return score;
}

int evaluate(const Weights& w, const DayInputs& in) {
    return evaluate(w, holding(w.needed, in), in);
}

// The score of activity A from the inputs its operation takes; the
// static_assert ties each operation's argument list to its row.
template <Activity A, ScoreArgs Args> int scoreOf(const DayInputs& in) {
    static_assert(activityweights::weightsOf(A).args == Args);
    return evaluate(activityweights::weightsOf(A), in);
}

template <std::size_t N>
std::string spiritLine(const std::array<Spirit, N>& order, const DayInputs& in) {
    SpiritSet wanted = 0;
    for (Spirit s : order)
        wanted |= bitOf(s);
    const SpiritSet spirits = holding(wanted, in);
    std::string line;
    for (Spirit s : order)
        if (spirits & bitOf(s)) {
            line += spiritText(s);
            line += ' ';
        }
    return line;
}

} // namespace

// ---- Loading ------------------------------------------------------------------

void GoodBadCalculator::init() {
    if (initcompleted)
        return;
    if (!readSolarTermTextFile("solarterm"))
        return;
    initcompleted = true;
}

bool GoodBadCalculator::readSolarTermTextFile(const std::string& path) {
    return SolarTermIndex::loadInto(path, solar_term_source, solarTermIndex);
}

void GoodBadCalculator::resetForTests() {
    initcompleted = false;
    solar_term_source.clear();
    solarTermIndex = SolarTermIndex();
}

// ---- Solar-term checks ----------------------------------------------------------

namespace {

// True when one of the terms of `year` falls on the calendar day `serialDay`.
bool termOnDay(const SolarTermIndex& index, const std::array<int, 4>& terms, int year,
               std::int64_t serialDay) {
    for (int k : terms)
        if (const LocalDateTime* t = index.find(year, k); t && t->serialDay() == serialDay)
            return true;
    return false;
}

} // namespace

bool GoodBadCalculator::checkfourdepart(LocalDateTime checkdatetime) {
    init();
    return termOnDay(solarTermIndex, daywarnings::k_equinox_solstice_terms, checkdatetime.year(),
                     checkdatetime.serialDay() + 1);
}

bool GoodBadCalculator::checkfourend(LocalDateTime checkdatetime) {
    init();
    return termOnDay(solarTermIndex, daywarnings::k_season_start_terms, checkdatetime.year(),
                     checkdatetime.serialDay() + 1);
}

bool GoodBadCalculator::checktwotwo(LocalDateTime checkdatetime) {
    init();
    return termOnDay(solarTermIndex, daywarnings::k_equinox_solstice_terms, checkdatetime.year(),
                     checkdatetime.serialDay());
}

std::string_view GoodBadCalculator::getdaywarning(StemBranch year, StemBranch month, StemBranch day,
                                                  LocalDateTime checkdatetime) {
    const DayInputs in{.year = year, .month = month, .day = day, .date = checkdatetime};
    for (const auto& w : daywarnings::k_day_warnings)
        if (holds(w.spirit, in))
            return w.text;
    return {};
}

std::vector<std::string_view> GoodBadCalculator::getdaywarnings(StemBranch year, StemBranch month,
                                                                StemBranch day,
                                                                LocalDateTime checkdatetime) {
    const DayInputs in{.year = year, .month = month, .day = day, .date = checkdatetime};
    std::vector<std::string_view> texts;
    for (const auto& w : daywarnings::k_day_warnings)
        if (holds(w.spirit, in))
            texts.push_back(w.text);
    return texts;
}

// ---- Spirit lines -----------------------------------------------------------------

std::string GoodBadCalculator::getGod(StemBranch /*year*/, StemBranch month, StemBranch day,
                                      LocalDateTime /*checkdatetime*/) {
    init();
    return spiritLine(spiritlists::k_good_spirits, {.month = month, .day = day});
}

std::string GoodBadCalculator::getbadGod(StemBranch year, StemBranch month, StemBranch day,
                                         LocalDateTime checkdatetime, int lunar_month_num_of_day,
                                         int lunar_day) {
    init();
    return spiritLine(spiritlists::k_bad_spirits,
                      {.year = year,
                       .month = month,
                       .day = day,
                       .date = checkdatetime,
                       .lunar_day = lunar_day,
                       .lunar_month_num_of_day = lunar_month_num_of_day});
}

// ---- Activity scores ----------------------------------------------------------------

namespace {

DayInputs allInputs(StemBranch month, StemBranch day, LocalDateTime checkdatetime, int lunar_day,
                    int lunar_month_num_of_day) {
    return {.month = month,
            .day = day,
            .date = checkdatetime,
            .lunar_day = lunar_day,
            .lunar_month_num_of_day = lunar_month_num_of_day};
}

} // namespace

using enum ScoreArgs;

int GoodBadCalculator::score_pray_to_god(StemBranch month, StemBranch day) {
    return scoreOf<Activity::pray, MonthDay>({.month = month, .day = day});
}

int GoodBadCalculator::score_get_blessed(StemBranch month, StemBranch day,
                                         LocalDateTime checkdatetime) {
    return scoreOf<Activity::bless, Date>({.month = month, .day = day, .date = checkdatetime});
}

int GoodBadCalculator::score_school(StemBranch month, StemBranch day) {
    return scoreOf<Activity::school, MonthDay>({.month = month, .day = day});
}

int GoodBadCalculator::score_goto_work(StemBranch month, StemBranch day,
                                       LocalDateTime checkdatetime) {
    return scoreOf<Activity::work, Date>({.month = month, .day = day, .date = checkdatetime});
}

int GoodBadCalculator::score_ask_name(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                      int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::ask_name, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_marriage(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                      int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::marriage, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_moving(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                    int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::moving, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_bedding(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                     int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::bedding, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_release(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                     int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::release, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_building(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                      int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::building, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_fixdoor(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                     int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::fixdoor, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_breakhouse(StemBranch month, StemBranch day,
                                        LocalDateTime checkdatetime, int lunar_day,
                                        int lunar_month_num_of_day) {
    return scoreOf<Activity::breakhouse, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_fishing(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                     int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::fishing, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_fillholes(StemBranch month, StemBranch day,
                                       LocalDateTime checkdatetime, int lunar_day,
                                       int lunar_month_num_of_day) {
    return scoreOf<Activity::fillholes, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_decorate(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                      int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::decorate, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_plant(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                   int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::plant, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_drillwell(StemBranch month, StemBranch day,
                                       LocalDateTime checkdatetime, int lunar_day,
                                       int lunar_month_num_of_day) {
    return scoreOf<Activity::drillwell, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_eatgrass(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                      int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::eatgrass, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_openwarehouse(StemBranch month, StemBranch day,
                                           LocalDateTime checkdatetime, int lunar_day,
                                           int lunar_month_num_of_day) {
    return scoreOf<Activity::openwarehouse, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_trade(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                   int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<Activity::trade, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

std::array<int, k_activity_count> GoodBadCalculator::scores(StemBranch month, StemBranch day,
                                                            LocalDateTime checkdatetime,
                                                            int lunar_day,
                                                            int lunar_month_num_of_day) {
    const DayInputs in = allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day);
    const SpiritSet spirits = holding(activityweights::k_all_weighed, in);
    std::array<int, k_activity_count> all{};
    for (std::size_t a = 0; a < k_activity_count; ++a)
        all[a] = evaluate(activityweights::k_weights[a], spirits, in);
    return all;
}

int GoodBadCalculator::score(Activity activity, StemBranch month, StemBranch day,
                             LocalDateTime checkdatetime, int lunar_day,
                             int lunar_month_num_of_day) {
    return evaluate(activityweights::weightsOf(activity),
                    allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

std::vector<ScoreTerm> GoodBadCalculator::getscoreterms(Activity activity, StemBranch month,
                                                        StemBranch day, LocalDateTime checkdatetime,
                                                        int lunar_day, int lunar_month_num_of_day) {
    const DayInputs in = allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day);
    const Weights& w = activityweights::weightsOf(activity);
    std::vector<ScoreTerm> terms;
    forEachTerm(w, holding(w.needed, in), in, [&](ScoreTerm::Kind kind, int index, int weight) {
        std::string name;
        switch (kind) {
        case ScoreTerm::Kind::Officer:
            name = ChineseCalendarDetails::getconstructgod(month, day);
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
        terms.push_back({kind, index, weight, std::move(name)});
    });
    return terms;
}
