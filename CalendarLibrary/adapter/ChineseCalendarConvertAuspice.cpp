// ChineseCalendarConvert's argument-free auspice operations: GoodBadCalculator's
// rules applied to the state of the last setDate.

#include "adapter/ChineseCalendarConvert.h"
#include "adapter/GoodBadCalculator.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

using CCC = ChineseCalendarConvert;
using G = GoodBadCalculator;

// Long and short name of each activity, by Activity.
constexpr std::array<std::pair<std::string_view, std::string_view>, almanac::k_activity_count>
    k_names = {{
        {CCC::pray, CCC::pray_short},
        {CCC::bless, CCC::bless_short},
        {CCC::school, CCC::school_short},
        {CCC::work, CCC::work_short},
        {CCC::ask_name, CCC::ask_name_short},
        {CCC::marriage, CCC::marriage_short},
        {CCC::moving, CCC::moving_short},
        {CCC::bedding, CCC::bedding_short},
        {CCC::release, CCC::release_short},
        {CCC::building, CCC::building_short},
        {CCC::fixdoor, CCC::fixdoor_short},
        {CCC::breakhouse, CCC::breakhouse_short},
        {CCC::fishing, CCC::fishing_short},
        {CCC::fillholes, CCC::fillholes_short},
        {CCC::decorate, CCC::decorate_short},
        {CCC::plant, CCC::plant_short},
        {CCC::drillwell, CCC::drillwell_short},
        {CCC::eatgrass, CCC::eatgrass_short},
        {CCC::openwarehouse, CCC::openwarehouse_short},
        {CCC::trade, CCC::trade_short},
    }};

// Selects which half of a k_names pair activityList appends.
enum class Names { Long, Short };

// The activities whose score passes `test`, in list order.
template <class Test> std::vector<almanac::Activity> activitiesPassing(Test test) {
    // One call fetches the whole score array, which is then read by Activity value while the loop
    // walks k_activity_list_order. The output order therefore comes from that list alone and not
    // from the enum or from the size of a score.
    const auto scores = CCC::scores();
    std::vector<almanac::Activity> passing;
    for (almanac::Activity a : almanac::k_activity_list_order)
        if (test(scores[std::size_t(a)]))
            passing.push_back(a);
    return passing;
}

// Their names, each followed by one space.
template <class Test> std::string activityList(Names names, Test test) {
    // Stays empty when no activity passes. Otherwise the text ends in a space after the last name
    // too, so a caller that splits or compares it has to allow for that.
    std::string list;
    for (almanac::Activity a : activitiesPassing(test)) {
        const auto& [longText, shortText] = k_names[std::size_t(a)];
        list += names == Names::Long ? longText : shortText;
        list += ' ';
    }
    return list;
}

// The first n UTF-16 code units of a UTF-8 text, never splitting a
// character: every activity name is one unit a character.
std::string firstUnits(std::string text, std::size_t n) {
    // `units` counts UTF-16 code units against the limit while `at` is the byte offset of the next
    // character. They differ for Chinese text: "祭祀 祈福 " with n = 5 stops at units 5 and at 13,
    // since four characters of three bytes and one space fit.
    std::size_t units = 0, at = 0;
    while (at < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // The lead byte alone gives the sequence length, so `at` must stand on the start of a
        // character. It does as long as the text is valid UTF-8, because each step moves over one
        // whole character.
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A four-byte UTF-8 character is a surrogate pair in UTF-16 and so uses up two units.
        const std::size_t width = bytes == 4 ? 2 : 1;
        // Tested before either counter moves, so a character that would pass the limit is left out
        // whole, and a pair with one unit left is dropped rather than halved.
        if (units + width > n)
            break;
        units += width;
        at += bytes;
    }
    // If the text ends in the middle of a sequence, `at` can pass the end; without the min, resize
    // would then lengthen the string with null characters.
    text.resize(std::min(at, text.size()));
    return text;
}

// Room for two short names of two characters and the space between them.
constexpr std::size_t k_short_list_length = 5;

// Scores of -1, 0 and 1 satisfy neither this test nor unsuitable, so such an activity appears in
// neither list.
bool suitable(int score) {
    return score > 1;
}
bool unsuitable(int score) {
    return score < -1;
}

} // namespace

// Like the other operations here it reads the pillars and currentdate but never `hour`, so a
// getHourword2 call in between does not alter the result.
std::string CCC::getGod() {
    return G::getGod(year, month, day, currentdate);
}

std::string CCC::getbadGod() {
    // The month length goes before the lunar day here, while the score rules take the lunar day
    // first. Both are plain ints, so swapped arguments would still compile.
    return G::getbadGod(year, month, day, currentdate, lunar_month_num_of_day, lunar_day);
}

// 上朔 and 歲破 read no month, so none is passed.
bool CCC::checkupsock() {
    return G::checkupsock(year, StemBranch{}, day);
}
bool CCC::checkyearbreak() {
    return G::checkyearbreak(year, StemBranch{}, day);
}
bool CCC::checkmonthbreak() {
    return G::checkmonthbreak(month, day);
}
bool CCC::checkfourdepart() {
    return G::checkfourdepart(currentdate);
}
bool CCC::checkfourend() {
    return G::checkfourend(currentdate);
}
bool CCC::checktwotwo() {
    return G::checktwotwo(currentdate);
}

std::string CCC::getdaywarning() {
    // Makes an owning string of the rule's text; getdaywarnings hands out views instead.
    return std::string(G::getdaywarning(year, month, day, currentdate));
}

std::vector<std::string_view> CCC::getdaywarnings() {
    return G::getdaywarnings(year, month, day, currentdate);
}

// This score and score_school depend on the month and day pillars alone; score_get_blessed and
// score_goto_work read currentdate as well.
int CCC::score_pray_to_god() {
    return G::score_pray_to_god(month, day);
}
int CCC::score_get_blessed() {
    return G::score_get_blessed(month, day, currentdate);
}
int CCC::score_school() {
    return G::score_school(month, day);
}
int CCC::score_goto_work() {
    return G::score_goto_work(month, day, currentdate);
}
// From here to score_trade each rule also receives the lunar day and the length of the lunar
// month, so these scores can differ between two days with equal pillars.
int CCC::score_ask_name() {
    return G::score_ask_name(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_marriage() {
    return G::score_marriage(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_moving() {
    return G::score_moving(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_bedding() {
    return G::score_bedding(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_release() {
    return G::score_release(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_building() {
    return G::score_building(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_fixdoor() {
    return G::score_fixdoor(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_breakhouse() {
    return G::score_breakhouse(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_fishing() {
    return G::score_fishing(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_fillholes() {
    return G::score_fillholes(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_decorate() {
    return G::score_decorate(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_plant() {
    return G::score_plant(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_drillwell() {
    return G::score_drillwell(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_eatgrass() {
    return G::score_eatgrass(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_openwarehouse() {
    return G::score_openwarehouse(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}
int CCC::score_trade() {
    return G::score_trade(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}

// Which rule runs is known only at run time, so the full set of inputs is passed, including those
// that some rules do not take.
int CCC::score(almanac::Activity activity) {
    return G::score(activity, month, day, currentdate, lunar_day, lunar_month_num_of_day);
}

// Nothing is cached: getgood, getbad and the other list operations each compute all twenty scores
// again. A caller that needs several of them can call this once and apply the limits itself.
std::array<int, almanac::k_activity_count> CCC::scores() {
    return G::scores(month, day, currentdate, lunar_day, lunar_month_num_of_day);
}

std::vector<almanac::ScoreTerm> CCC::getscoreterms(almanac::Activity activity) {
    return G::getscoreterms(activity, month, day, currentdate, lunar_day, lunar_month_num_of_day);
}

std::vector<almanac::Activity> CCC::getgoodactivities() {
    return activitiesPassing(suitable);
}
std::vector<almanac::Activity> CCC::getbadactivities() {
    return activitiesPassing(unsuitable);
}

std::string CCC::getgood() {
    return activityList(Names::Long, suitable);
}
std::string CCC::getbad() {
    return activityList(Names::Long, unsuitable);
}

std::string CCC::getshortgood() {
    // The cut comes after joining, so at most two names survive. With 祭祀, 祈福 and 入學 suitable the
    // result is "祭祀 祈福", without a trailing space; with 祭祀 alone the text is three units long and
    // keeps its space.
    return firstUnits(activityList(Names::Short, suitable), k_short_list_length);
}

std::string CCC::getshortbad() {
    return firstUnits(activityList(Names::Short, unsuitable), k_short_list_length);
}

std::pair<std::string_view, std::string_view> CCC::activityNames(almanac::Activity activity) {
    // The Activity value is the index, so the rows of k_names must stay in enum order, and a value
    // outside the enum would read past the array. The views point at compile-time constants and
    // stay valid after later setDate calls.
    return k_names[std::size_t(activity)];
}
