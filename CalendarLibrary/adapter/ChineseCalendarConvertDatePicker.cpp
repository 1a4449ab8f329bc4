// The date-picking facts of the current date: the rules are pure functions
// of pillars and term days, applied here to the calendar state.
#include "adapter/ChineseCalendarConvert.h"

#include "Tables.h"
#include "additions/NineStar.h"
#include "additions/Pentads.h"
#include "additions/TaiSui.h"
#include "additions/XunKong.h"
#include "core/BirthYear.h"

using CCC = ChineseCalendarConvert;

const almanac::twelvegods::God& CCC::getdaygod12() {
    return almanac::twelvegods::dayGod(month, day);
}

const almanac::twelvegods::God& CCC::gethourgod12(int hourBranch) {
    // The branch comes from the caller and `hour` is neither read nor set, so all twelve double
    // hours can be queried without disturbing the hour pillar.
    return almanac::twelvegods::hourGod(day, hourBranch);
}

std::string_view CCC::getninestaryear() {
    // Uses the year that the pillar names, not the Gregorian year, so a January date still has the
    // star of the year before.
    return almanac::ninestar::name(
        almanac::ninestar::yearStar(almanac::BirthYear::pillarYear(year, currentdate.year())));
}

std::string_view CCC::getninestarmonth() {
    return almanac::ninestar::name(almanac::ninestar::monthStar(year, month));
}

std::string_view CCC::getninestarday() {
    const int star = almanac::ninestar::dayStar(currentdate, solarTermIndex);
    // Star 0 stands for no answer and must not reach name().
    return star ? almanac::ninestar::name(star) : std::string_view();
}

std::optional<almanac::seasonperiods::Period> CCC::getseasonperiod() {
    return almanac::seasonperiods::periodOn(currentdate, solarTermIndex);
}

std::string_view CCC::getpentad() {
    const auto table = almanac::Tables::sharedPentads();
    // A failed table load yields an empty view, so callers test for empty instead of handling an
    // error.
    return table ? almanac::Pentads::nameOn(currentdate, *table) : std::string_view();
}

std::optional<almanac::MoonPhases::Day> CCC::getmoonphase() {
    const auto table = almanac::Tables::sharedMoonPhases();
    return table ? almanac::MoonPhases::of(currentdate, *table) : std::nullopt;
}

std::string CCC::getxunkong() {
    // For a 甲子 day the decade runs from 子 to 酉 and leaves branches 10 and 11, which `earth` turns
    // into "戌亥".
    const auto branches = almanac::xunkong::voidBranches(day);
    return std::string(earth[std::size_t(branches[0])]) +
           std::string(earth[std::size_t(branches[1])]);
}

std::string_view CCC::gettaisuidirection() {
    return almanac::taisui::direction(year);
}
