#include "adapter/ChineseCalendarConvert.h"

#include "adapter/OwnSolarTerms.h"

#include "Tables.h"
#include "core/Calendar.h"
#include "core/CalendarNames.h"
#include "core/ChineseLunarTable.h"
#include "core/EngineHooks.h"
#include "core/MainThread.h"

void ChineseCalendarConvert::init() {
    if (initcompleted)
        return;
    // The process's table, read (and checked) once for every user of it.
    initcompleted = OwnSolarTerms{solar_term_source, solarTermIndex}.takeShared();
}

bool ChineseCalendarConvert::readSolarTermTextFile(const std::string& path) {
    OwnSolarTerms own{solar_term_source, solarTermIndex};
    auto index = own.readOwn(path);
    if (!index)
        return false;
    almanac::SolarTermTable::logIfNotWhole(*index, path);
    own.keep(std::move(*index));
    return true;
}

void ChineseCalendarConvert::setDate(LocalDateTime settoDate) {
    // The class's state is the main thread's; almanac::day() is for the others.
    almanac::MainThread::check();
    init();
    calsolarterm(settoDate);
    calyear(settoDate.year());
    calmonth(settoDate.month());
    calday(settoDate);
    calhour(settoDate.hour());
    calLunarDate(settoDate);
    currentdate = settoDate;
}

// ---- Solar terms ---------------------------------------------------------------

const LocalDateTime* ChineseCalendarConvert::findTerm(std::pair<int, int> term) {
    return solarTermIndex.find(term.first, term.second);
}

void ChineseCalendarConvert::calsolarterm(LocalDateTime calfromdate) {
    const auto terms =
        almanac::termsAround(calfromdate, solarTermIndex, {lastsolarterm, nextsolarterm});
    havesolarterm = terms.found;
    lastsolarterm = terms.last;
    nextsolarterm = terms.next;
    if (!terms.found) {
        lastsolorstring = nextsolorstring = noinfo;
        lastsolarcal = nextsolarcal = LocalDateTime();
        return;
    }
    if (!terms.lastAt || !terms.nextAt)
        almanac::EngineHooks::logInfo("No Data, skipping");
    lastsolorstring = terms.lastAt ? solarterm[std::size_t(lastsolarterm.second)] : noinfo;
    lastsolarcal = terms.lastAt ? *terms.lastAt : LocalDateTime();
    nextsolorstring = terms.nextAt ? solarterm[std::size_t(nextsolarterm.second)] : noinfo;
    nextsolarcal = terms.nextAt ? *terms.nextAt : LocalDateTime();
}

namespace {

// The entry of term `index` of the Gregorian year of `datetime`, or nullptr.
const LocalDateTime* monthTerm(LocalDateTime datetime, int index,
                               const almanac::SolarTermTable::Map& map) {
    const auto it = map.find(almanac::SolarTermTable::key(datetime.year(), index));
    if (it == map.end()) {
        almanac::EngineHooks::logInfo("No Data, skipping");
        return nullptr;
    }
    return &it->second;
}

int firstTermOfMonth(LocalDateTime datetime) {
    return 2 * datetime.month() - 2;
}

} // namespace

LocalDateTime ChineseCalendarConvert::getthismonthfirstsolartermdate(LocalDateTime datetime) {
    init();
    const auto* t = monthTerm(datetime, firstTermOfMonth(datetime), solar_term_source);
    return t ? *t : LocalDateTime();
}

std::string ChineseCalendarConvert::getthismonthfirstsolartermname(LocalDateTime datetime) {
    init();
    const int index = firstTermOfMonth(datetime);
    return std::string(monthTerm(datetime, index, solar_term_source) ? solarterm[std::size_t(index)]
                                                                     : noinfo);
}

LocalDateTime ChineseCalendarConvert::getthismonthsecondsolartermdate(LocalDateTime datetime) {
    init();
    const auto* t = monthTerm(datetime, firstTermOfMonth(datetime) + 1, solar_term_source);
    return t ? *t : LocalDateTime();
}

std::string ChineseCalendarConvert::getthismonthsecondsolartermname(LocalDateTime datetime) {
    init();
    const int index = firstTermOfMonth(datetime) + 1;
    return std::string(monthTerm(datetime, index, solar_term_source) ? solarterm[std::size_t(index)]
                                                                     : noinfo);
}

// ---- Pillars -----------------------------------------------------------------------

void ChineseCalendarConvert::calyear(int fromyear) {
    almanac::TermsAround terms;
    terms.found = havesolarterm;
    terms.last = lastsolarterm;
    year = almanac::yearPillar(fromyear, terms);
}

void ChineseCalendarConvert::calmonth(int) {
    month = almanac::monthPillar(lastsolarterm);
}

void ChineseCalendarConvert::calday(LocalDateTime calfromdate) {
    day = almanac::dayPillar(calfromdate);
}

void ChineseCalendarConvert::calhour(int fromhour) {
    hour = almanac::hourPillar(day, fromhour);
}

// ---- Lunar date --------------------------------------------------------------------

int ChineseCalendarConvert::daysInChineseMonth(int y, int m) {
    return almanac::ChineseLunarTable::daysInMonth(y - baseChineseYear, m);
}

int ChineseCalendarConvert::nextChineseMonth(int y, int m) {
    return almanac::ChineseLunarTable::nextMonth(y - baseChineseYear, m);
}

void ChineseCalendarConvert::calLunarDate(LocalDateTime caldate) {
    const almanac::LunarDate lunar = almanac::lunarDate(caldate);
    lunar_month = lunar.month;
    lunar_month_num_of_day = lunar.daysInMonth;
    lunar_day = lunar.day;
}

// ---- Words -------------------------------------------------------------------------

std::string ChineseCalendarConvert::getLunarDayword() {
    return std::string(almanac::names::lunarDay(lunar_day));
}

std::string ChineseCalendarConvert::getLunarMonthword() {
    return std::string(almanac::names::lunarMonth(lunar_month));
}

std::string ChineseCalendarConvert::getYearword() {
    return almanac::names::pillar(year);
}
std::string ChineseCalendarConvert::getMonthword() {
    return almanac::names::pillar(month);
}
std::string ChineseCalendarConvert::getDayword() {
    return almanac::names::pillar(day);
}

// ---- Tests only ----------------------------------------------------------------------

void ChineseCalendarConvert::resetForTests() {
    initcompleted = false;
    havesolarterm = false;
    solar_term_source.clear();
    solarTermIndex = almanac::SolarTermIndex();
    lastsolarterm = nextsolarterm = {0, 0};
    lastsolorstring.clear();
    nextsolorstring.clear();
    lastsolarcal = nextsolarcal = LocalDateTime();
    hour = day = month = year = StemBranch{0, 0};
    lunar_day = 1;
    lunar_month = 1;
    lunar_month_num_of_day = 30;
    currentdate = LocalDateTime();
    almanac::Tables::resetForTests();
}
