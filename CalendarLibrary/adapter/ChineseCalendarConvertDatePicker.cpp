// The date-picking facts of the current date: the rules are pure functions
// of pillars and term days, applied here to the calendar state.
#include "adapter/ChineseCalendarConvert.h"

#include "additions/NineStar.h"
#include "additions/Pentads.h"
#include "additions/TaiSui.h"
#include "additions/XunKong.h"
#include "core/BirthYear.h"

using CCC = ChineseCalendarConvert;

const twelvegods::God& CCC::getdaygod12() {
    return twelvegods::dayGod(month, day);
}

const twelvegods::God& CCC::gethourgod12(int hourBranch) {
    return twelvegods::hourGod(day, hourBranch);
}

std::string_view CCC::getninestaryear() {
    return ninestar::name(ninestar::yearStar(BirthYear::pillarYear(year, currentdate.year())));
}

std::string_view CCC::getninestarmonth() {
    return ninestar::name(ninestar::monthStar(year, month));
}

std::string_view CCC::getninestarday() {
    const int star = ninestar::dayStar(currentdate, solarTermIndex);
    return star ? ninestar::name(star) : std::string_view();
}

std::optional<seasonperiods::Period> CCC::getseasonperiod() {
    return seasonperiods::periodOn(currentdate, solarTermIndex);
}

std::string_view CCC::getpentad() {
    return Pentads::nameOn(currentdate);
}

std::optional<MoonPhases::Day> CCC::getmoonphase() {
    return MoonPhases::on(currentdate);
}

std::string CCC::getxunkong() {
    const auto branches = xunkong::voidBranches(day);
    return std::string(earth[std::size_t(branches[0])]) +
           std::string(earth[std::size_t(branches[1])]);
}

std::string_view CCC::gettaisuidirection() {
    return taisui::direction(year);
}
