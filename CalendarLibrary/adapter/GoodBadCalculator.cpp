/*
 * Judges days by packing the caller's pillars, date and lunar day into an Inputs value, attaching
 * the class's solar-term index and handing it to the evaluators of almanac::auspice together with
 * constant rule tables. The results are warning texts, lines of spirit names, and activity scores
 * with the terms they are made of. The shared state is the solar-term map, its index and the
 * initcompleted flag; operations that evaluate a rule call init first, so that the index is loaded
 * if it can be. The named score operations go through one template, while score, scores and
 * getscoreterms take the activity at run time or cover all of them.
 */
#include "adapter/GoodBadCalculator.h"

#include "adapter/OwnSolarTerms.h"

#include "Tables.h"
#include "core/EngineHooks.h"
#include "rules/ActivityWeights.h"
#include "rules/Auspice.h"
#include "rules/DayWarnings.h"
#include "rules/SpiritLists.h"

namespace {

using almanac::activityweights::ScoreArgs;
using almanac::auspice::Inputs;

// The inputs of a rule over the class's own solar-term table.
Inputs inputs(Inputs in) {
    // The pointer refers to the static index itself, so it stays valid for the whole run and sees
    // a table that is loaded or reset later. `in` is a by-value copy, so the caller's value keeps
    // its own `terms`.
    in.terms = &GoodBadCalculator::solarTerms();
    return in;
}

// The score of activity A from the inputs its operation takes; the
// static_assert ties each operation's argument list to its row.
template <almanac::Activity A, ScoreArgs Args> int scoreOf(const Inputs& in) {
    // Checked while compiling: if the row of an activity scored with MonthDay were changed to need
    // the date, its operation would stop building instead of scoring with a default date.
    static_assert(almanac::activityweights::weightsOf(A).args == Args);
    GoodBadCalculator::init();
    return almanac::auspice::evaluate(almanac::activityweights::weightsOf(A), inputs(in));
}

// Works in two passes over `order`. The first gathers the listed spirits into one bit set, so that
// holding is asked once for all of them; the second walks the list again, so the names come out in
// list order and not in bit order. When no spirit holds, the line is empty.
template <std::size_t N>
std::string spiritLine(const std::array<almanac::Spirit, N>& order, const Inputs& in) {
    almanac::SpiritSet wanted = 0;
    for (almanac::Spirit s : order)
        wanted |= almanac::bitOf(s);
    // The set is narrowed to the wanted spirits that hold on the day; the loop below relies on
    // this and tests bits only.
    const almanac::SpiritSet spirits = almanac::auspice::holding(wanted, inputs(in));
    std::string line;
    for (almanac::Spirit s : order)
        if (spirits & almanac::bitOf(s)) {
            line += almanac::spiritText(s);
            // The space also follows the last name, so three spirits give three spaces, as in "益後
            // 天馬 母倉 ". Code that splits the line must expect an empty last piece.
            line += ' ';
        }
    return line;
}

} // namespace

// ---- Loading ------------------------------------------------------------------

void GoodBadCalculator::init() {
    if (initcompleted)
        return;
    // The outcome of the load becomes the flag itself. While loading fails, every operation that
    // calls init makes another attempt; after one success the early return above ends the work.
    initcompleted = OwnSolarTerms{solar_term_source, solarTermIndex}.takeShared();
}

// Reads first and stores second: the class's table is replaced through keep only when readOwn has
// produced an index. initcompleted is not set here, so a later init still runs takeShared unless
// an earlier one succeeded.
bool GoodBadCalculator::readSolarTermTextFile(const std::string& path) {
    OwnSolarTerms own{solar_term_source, solarTermIndex};
    auto index = own.readOwn(path);
    if (index)
        own.keep(std::move(*index));
    // Still true after the move above: moving out of *index empties the contained value but leaves
    // the optional engaged.
    return index.has_value();
}

// Does not call init, so before the first successful load the reference shows an empty index. The
// same object is later filled in place, and a reference kept by the caller sees the change.
const almanac::SolarTermIndex& GoodBadCalculator::solarTerms() {
    return solarTermIndex;
}

// The map, the index and the flag go together: with the flag left up, init would return early and
// the date checks would read an empty index. The reset also reaches beyond this class, to
// almanac::Tables.
void GoodBadCalculator::resetForTests() {
    initcompleted = false;
    solar_term_source.clear();
    solarTermIndex = almanac::SolarTermIndex();
    almanac::Tables::resetForTests();
}

// ---- Solar-term checks ----------------------------------------------------------

bool GoodBadCalculator::checkfourdepart(LocalDateTime checkdatetime) {
    init();
    return almanac::auspice::fourDepart(checkdatetime, &solarTermIndex);
}

// With 立春 on 4 February, 3 February gives true.
bool GoodBadCalculator::checkfourend(LocalDateTime checkdatetime) {
    init();
    return almanac::auspice::fourEnd(checkdatetime, &solarTermIndex);
}

bool GoodBadCalculator::checktwotwo(LocalDateTime checkdatetime) {
    init();
    return almanac::auspice::twoTwo(checkdatetime, &solarTermIndex);
}

std::string_view GoodBadCalculator::getdaywarning(StemBranch year, StemBranch month, StemBranch day,
                                                  LocalDateTime checkdatetime) {
    init();
    const Inputs in = inputs({.year = year, .month = month, .day = day, .date = checkdatetime});
    // The order of k_day_warnings is the priority, since the first match ends the search. With
    // year and month branch both 2 and day branch 8, 歲破 and 月破 both hold, and the text of 歲破 is
    // returned because it stands earlier.
    for (const auto& w : almanac::daywarnings::k_day_warnings)
        if (almanac::auspice::holds(w.spirit, in))
            return w.text;
    return {};
}

// The same scan as getdaywarning without the early return. Both must keep the same inputs and
// table, so that the first element here is the text given there, and an empty vector goes with an
// empty text.
std::vector<std::string_view> GoodBadCalculator::getdaywarnings(StemBranch year, StemBranch month,
                                                                StemBranch day,
                                                                LocalDateTime checkdatetime) {
    init();
    const Inputs in = inputs({.year = year, .month = month, .day = day, .date = checkdatetime});
    std::vector<std::string_view> texts;
    for (const auto& w : almanac::daywarnings::k_day_warnings)
        if (almanac::auspice::holds(w.spirit, in))
            texts.push_back(w.text);
    return texts;
}

// ---- Spirit lines -----------------------------------------------------------------

std::string GoodBadCalculator::getGod(StemBranch /*year*/, StemBranch month, StemBranch day,
                                      LocalDateTime /*checkdatetime*/) {
    init();
    // Only the month and day pillars are set. A spirit added to k_good_spirits that depends on the
    // year, the date or the lunar day would be judged by the defaults of Inputs.
    return spiritLine(almanac::spiritlists::k_good_spirits, {.month = month, .day = day});
}

std::string GoodBadCalculator::getbadGod(StemBranch year, StemBranch month, StemBranch day,
                                         LocalDateTime checkdatetime, int lunar_month_num_of_day,
                                         int lunar_day) {
    init();
    // The named fields guard the order of the two lunar numbers: this operation takes the month
    // length first (30, 15), the scores take the lunar day first (15, 30), and as both are int the
    // compiler would not notice a swap.
    return spiritLine(almanac::spiritlists::k_bad_spirits,
                      {.year = year,
                       .month = month,
                       .day = day,
                       .date = checkdatetime,
                       .lunarDay = lunar_day,
                       .lunarMonthDays = lunar_month_num_of_day});
}

// ---- Activity scores ----------------------------------------------------------------

namespace {

// Leaves the year pillar at its default, because no score operation takes one. A row of weights
// that included a spirit of the year would therefore be judged by that default.
Inputs allInputs(StemBranch month, StemBranch day, LocalDateTime checkdatetime, int lunar_day,
                 int lunar_month_num_of_day) {
    return {.month = month,
            .day = day,
            .date = checkdatetime,
            .lunarDay = lunar_day,
            .lunarMonthDays = lunar_month_num_of_day};
}

} // namespace

using enum ScoreArgs;

// MonthDay, like Date and DateAndLunarDay below, is a ScoreArgs enumerator made visible by the
// `using enum` above. It states that the row reads nothing but the two pillars.
int GoodBadCalculator::score_pray_to_god(StemBranch month, StemBranch day) {
    return scoreOf<almanac::Activity::pray, MonthDay>({.month = month, .day = day});
}

// Date adds the calendar date to the pillars; the lunar fields stay at their defaults, and the
// check in scoreOf ensures that the row is not declared to need them.
int GoodBadCalculator::score_get_blessed(StemBranch month, StemBranch day,
                                         LocalDateTime checkdatetime) {
    return scoreOf<almanac::Activity::bless, Date>(
        {.month = month, .day = day, .date = checkdatetime});
}

// To let this score depend on more, change the row's args, the template argument and the signature
// together; the static_assert rejects a row and a template argument that disagree.
int GoodBadCalculator::score_school(StemBranch month, StemBranch day) {
    return scoreOf<almanac::Activity::school, MonthDay>({.month = month, .day = day});
}

int GoodBadCalculator::score_goto_work(StemBranch month, StemBranch day,
                                       LocalDateTime checkdatetime) {
    return scoreOf<almanac::Activity::work, Date>(
        {.month = month, .day = day, .date = checkdatetime});
}

// From here to score_trade the operations share one shape: all inputs are packed by allInputs and
// the row is declared DateAndLunarDay.
int GoodBadCalculator::score_ask_name(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                      int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::ask_name, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_marriage(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                      int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::marriage, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_moving(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                    int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::moving, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_bedding(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                     int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::bedding, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_release(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                     int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::release, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_building(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                      int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::building, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_fixdoor(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                     int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::fixdoor, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

// The static_assert compares argument kinds only. A body copied from a neighbour with the wrong
// Activity would still compile, because both rows are DateAndLunarDay, so the enumerator has to be
// matched to the operation's name by hand.
int GoodBadCalculator::score_breakhouse(StemBranch month, StemBranch day,
                                        LocalDateTime checkdatetime, int lunar_day,
                                        int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::breakhouse, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_fishing(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                     int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::fishing, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_fillholes(StemBranch month, StemBranch day,
                                       LocalDateTime checkdatetime, int lunar_day,
                                       int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::fillholes, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_decorate(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                      int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::decorate, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_plant(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                   int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::plant, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_drillwell(StemBranch month, StemBranch day,
                                       LocalDateTime checkdatetime, int lunar_day,
                                       int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::drillwell, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_eatgrass(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                      int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::eatgrass, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

int GoodBadCalculator::score_openwarehouse(StemBranch month, StemBranch day,
                                           LocalDateTime checkdatetime, int lunar_day,
                                           int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::openwarehouse, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

// For month {2, 2}, day {0, 0}, lunar day 15 of a 30-day month, the class example gives 2, which
// is above 1, so trade suits that day.
int GoodBadCalculator::score_trade(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                   int lunar_day, int lunar_month_num_of_day) {
    return scoreOf<almanac::Activity::trade, DateAndLunarDay>(
        allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
}

std::array<int, almanac::k_activity_count>
GoodBadCalculator::scores(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                          int lunar_day, int lunar_month_num_of_day) {
    init();
    const Inputs in =
        inputs(allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day));
    // Spirits are tested once against k_all_weighed, the union for all rows, and the resulting set
    // is reused for each activity. A weighed spirit absent from that union would count as not
    // holding. `in` is passed along as well, for the parts of a score that are not spirits, such
    // as the officer and the day-stem rules.
    return almanac::auspice::scores(
        almanac::auspice::holding(almanac::activityweights::k_all_weighed, in), in);
}

// The activity is known only at run time, so the compile-time check of scoreOf cannot apply; the
// caller supplies all inputs, whichever activity it asks for.
int GoodBadCalculator::score(almanac::Activity activity, StemBranch month, StemBranch day,
                             LocalDateTime checkdatetime, int lunar_day,
                             int lunar_month_num_of_day) {
    init();
    return almanac::auspice::evaluate(
        almanac::activityweights::weightsOf(activity),
        inputs(allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day)));
}

// Must build its inputs exactly as score does, or the weights would no longer add up to that
// result: for the trade example with score 2, the returned weights sum to 2.
std::vector<almanac::ScoreTerm> GoodBadCalculator::getscoreterms(almanac::Activity activity,
                                                                 StemBranch month, StemBranch day,
                                                                 LocalDateTime checkdatetime,
                                                                 int lunar_day,
                                                                 int lunar_month_num_of_day) {
    init();
    return almanac::auspice::scoreTerms(
        activity, inputs(allInputs(month, day, checkdatetime, lunar_day, lunar_month_num_of_day)));
}
