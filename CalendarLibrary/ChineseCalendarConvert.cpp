#include "ChineseCalendarConvert.h"

#include "ChineseLunarTable.h"
#include "EngineHooks.h"
#include "MainThread.h"
#include "MoonPhases.h"
#include "Pentads.h"

#include <algorithm>

namespace {

// A name by index; the empty text for an index the table does not have, so
// that a state outside the calendar's domain reads as blank instead of
// faulting.
template <std::size_t N>
std::string wordAt(const std::array<std::string_view, N>& table, int index) {
    return index >= 0 && std::size_t(index) < N ? std::string(table[std::size_t(index)])
                                                : std::string();
}

std::string pillarWord(StemBranch p) {
    return wordAt(ChineseCalendarConvert::sky, p.stem) +
           wordAt(ChineseCalendarConvert::earth, p.branch);
}

constexpr int absolute(int m) {
    return m < 0 ? -m : m;
}

// Position in ChineseLunarTable::monthSpans of the month the walk of `index`
// starts from. The walk from a later anchor visits the same months as the walk
// from the table's first month, since each month's successor depends on that
// month alone.
constexpr std::size_t spanOf(int index, int month) {
    const auto& spans = ChineseLunarTable::monthSpans;
    for (std::size_t j = 0; j < spans.size(); ++j)
        if (spans[j].index == index && spans[j].month == month)
            return j;
    return spans.size();
}

struct LunarAnchor {
    LocalDateTime gregorian;
    int index, month, day;
    std::size_t span;
};

constexpr LunarAnchor k_anchor_1900{
    LocalDateTime::fromCivil(ChineseCalendarConvert::baseYear, ChineseCalendarConvert::baseMonth,
                             ChineseCalendarConvert::baseDate),
    ChineseCalendarConvert::baseChineseYear, ChineseCalendarConvert::baseChineseMonth,
    ChineseCalendarConvert::baseChineseDate,
    spanOf(ChineseCalendarConvert::baseChineseYear, ChineseCalendarConvert::baseChineseMonth)};
// 2000-01-01 is lunar index 100, month 11, day 25.
constexpr LunarAnchor k_anchor_2000{
    LocalDateTime::fromCivil(ChineseCalendarConvert::baseYear + 100, 1, 1),
    ChineseCalendarConvert::baseChineseYear + 100, 11, 25,
    spanOf(ChineseCalendarConvert::baseChineseYear + 100, 11)};
static_assert(k_anchor_1900.span == 0);
static_assert(k_anchor_2000.span < ChineseLunarTable::monthSpans.size());

constexpr LocalDateTime k_day_ref =
    LocalDateTime::fromCivil(ChineseCalendarConvert::year_ref, ChineseCalendarConvert::month_ref,
                             ChineseCalendarConvert::day_ref);

// Month-pillar stem offset by the Gregorian year of the last term, mod 5.
constexpr std::array<int, 5> k_month_stem_by_year_mod5 = {4, 6, 8, 0, 2};

} // namespace

void ChineseCalendarConvert::init() {
    if (initcompleted)
        return;
    if (!readSolarTermTextFile("solarterm"))
        return;
    initcompleted = true;
}

bool ChineseCalendarConvert::readSolarTermTextFile(const std::string& path) {
    if (!SolarTermIndex::loadInto(path, solar_term_source, solarTermIndex))
        return false;
    if (const auto fault = SolarTermTable::checkWhole(solar_term_source))
        EngineHooks::logError("Solar-term table " + path + " is not whole: " + *fault);
    return true;
}

void ChineseCalendarConvert::setDate(LocalDateTime settoDate) {
    MainThread::check();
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
    const int y = calfromdate.year();
    if (!findTerm({y, 0})) {
        havesolarterm = false;
        lastsolorstring = nextsolorstring = noinfo;
        lastsolarcal = nextsolarcal = LocalDateTime();
        return;
    }
    havesolarterm = true;
    // A term whose instant equals the date-time is already the last term. A
    // year with entry 0 should have all 24; a missing one is passed over.
    lastsolarterm = {y, SolarTermTable::termsPerYear - 1};
    nextsolarterm = {y + 1, 0};
    for (int k = 0; k < SolarTermTable::termsPerYear; ++k) {
        const LocalDateTime* instant = findTerm({y, k});
        if (instant && calfromdate < *instant) {
            nextsolarterm = {y, k};
            lastsolarterm =
                k == 0 ? std::pair{y - 1, SolarTermTable::termsPerYear - 1} : std::pair{y, k - 1};
            break;
        }
    }

    const LocalDateTime* last = findTerm(lastsolarterm);
    const LocalDateTime* next = findTerm(nextsolarterm);
    if (!last || !next)
        EngineHooks::logInfo("No Data, skipping");
    lastsolorstring = last ? solarterm[std::size_t(lastsolarterm.second)] : noinfo;
    lastsolarcal = last ? *last : LocalDateTime();
    nextsolorstring = next ? solarterm[std::size_t(nextsolarterm.second)] : noinfo;
    nextsolarcal = next ? *next : LocalDateTime();
}

namespace {

// The entry of term `index` of the Gregorian year of `datetime`, or nullptr.
const LocalDateTime* monthTerm(LocalDateTime datetime, int index, const SolarTermTable::Map& map) {
    const auto it = map.find(SolarTermTable::key(datetime.year(), index));
    if (it == map.end()) {
        EngineHooks::logInfo("No Data, skipping");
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
    // Before 立春 (term 2) of the year the pillar is still last year's.
    const bool pastSpringStart =
        havesolarterm && lastsolarterm.first == fromyear && lastsolarterm.second > 1;
    year = move_date(year_ref_date, fromyear - (pastSpringStart ? 0 : 1) - year_ref);
}

void ChineseCalendarConvert::calmonth(int) {
    // Terms 2b and 2b + 1 open month branch b + 1: 丑 from 小寒, 寅 from 立春 ...
    // 子 from 大雪.
    const int b = lastsolarterm.second / 2;
    const int r = lastsolarterm.first % 5;
    const int d = r >= 0 ? k_month_stem_by_year_mod5[std::size_t(r)] : 0;
    month = {detail::floorMod(b + d + 9, StemBranch::stems),
             detail::floorMod(b + 1, StemBranch::branches)};
}

void ChineseCalendarConvert::calday(LocalDateTime calfromdate) {
    // Calendar days only: every moment of one day gives the same pillar.
    day = move_date(day_ref_date, int(calfromdate.serialDay() - k_day_ref.serialDay()));
}

void ChineseCalendarConvert::calhour(int fromhour) {
    const int b = detail::floorMod((fromhour + 1) / 2, StemBranch::branches);
    hour = {(b + 2 * (day.stem % 5)) % StemBranch::stems, b};
}

// ---- Lunar date --------------------------------------------------------------------

int ChineseCalendarConvert::daysInChineseMonth(int y, int m) {
    return ChineseLunarTable::daysInMonth(y - baseChineseYear, m);
}

int ChineseCalendarConvert::nextChineseMonth(int y, int m) {
    return ChineseLunarTable::nextMonth(y - baseChineseYear, m);
}

void ChineseCalendarConvert::calLunarDate(LocalDateTime caldate) {
    const LunarAnchor& anchor = caldate.year() < baseYear + 100 ? k_anchor_1900 : k_anchor_2000;
    // Whole days from the anchor's midnight; the time of day is dropped.
    const auto elapsed = LocalDateTime::wholeDaysBetween(anchor.gregorian, caldate);

    // The walk month by month from the anchor stops at the first month whose
    // end reaches the day. monthSpans holds the ends of that walk, so a binary
    // search finds the month; past the table the walk goes on step by step.
    const auto& spans = ChineseLunarTable::monthSpans;
    const auto& first = spans[anchor.span];
    const std::int64_t dayOfWalk = (first.end - first.days) + anchor.day + elapsed;
    auto it = std::lower_bound(
        spans.begin() + std::ptrdiff_t(anchor.span), spans.end(), dayOfWalk,
        [](const ChineseLunarTable::MonthSpan& s, std::int64_t d) { return s.end < d; });
    if (it == spans.end())
        --it;
    int y = baseChineseYear + it->index;
    int m = it->month;
    int d = int(dayOfWalk - (it->end - it->days));
    int n = daysInChineseMonth(y, m);
    while (d > n) {
        const int next = nextChineseMonth(y, m);
        if (absolute(next) < absolute(m))
            ++y;
        m = next;
        d -= n;
        n = daysInChineseMonth(y, m);
    }
    lunar_month = m;
    lunar_month_num_of_day = n;
    lunar_day = d;
}

// ---- Words -------------------------------------------------------------------------

std::string ChineseCalendarConvert::getLunarDayword() {
    return wordAt(lunard, lunar_day - 1);
}

std::string ChineseCalendarConvert::getLunarMonthword() {
    return lunar_month > 0 ? wordAt(lunarm, lunar_month - 1) : wordAt(lunarlm, -lunar_month - 1);
}

std::string ChineseCalendarConvert::getYearword() {
    return pillarWord(year);
}
std::string ChineseCalendarConvert::getMonthword() {
    return pillarWord(month);
}
std::string ChineseCalendarConvert::getDayword() {
    return pillarWord(day);
}

// ---- Tests only ----------------------------------------------------------------------

void ChineseCalendarConvert::resetForTests() {
    initcompleted = false;
    havesolarterm = false;
    solar_term_source.clear();
    solarTermIndex = SolarTermIndex();
    lastsolarterm = nextsolarterm = {0, 0};
    lastsolorstring.clear();
    nextsolorstring.clear();
    lastsolarcal = nextsolarcal = LocalDateTime();
    hour = day = month = year = StemBranch{0, 0};
    lunar_day = 1;
    lunar_month = 1;
    lunar_month_num_of_day = 30;
    currentdate = LocalDateTime();
    Pentads::resetForTests();
    MoonPhases::resetForTests();
}
