/*
 * Answers questions about a day's pillars, or in one case its date, by passing them to the rules
 * of almanac::dayfacts and returning the chosen text as an owned std::string; only the clash ages
 * come back as numbers. Every getter runs init first, which copies the constant name tables into
 * the class's static arrays once and afterwards costs one flag test. That flag and those arrays
 * are the only state, and resetForTests empties both.
 */
#include "adapter/ChineseCalendarDetails.h"

#include "adapter/ChineseCalendarConvert.h"
#include "facts/DayFacts.h"

#include <string_view>

namespace {

using namespace almanac::dayfacts;

// N is deduced from both arrays, so a class table and a name table of different lengths do not
// compile together.
template <std::size_t N>
void fill(std::array<std::string, N>& table, const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i)
        table[i] = names[i];
}

} // namespace

void ChineseCalendarDetails::init() {
    if (initcompleted)
        return;
    fill(earth, ChineseCalendarConvert::earth);
    fill(sky, ChineseCalendarConvert::sky);
    fill(constructgod, k_constructgod);
    fill(direction, k_direction);
    fill(twentyeightstar, k_twentyeightstar);
    fill(babygodsky, k_babygodsky);
    fill(babygodearth, k_babygodearth);
    fill(babygoddirection, k_babygoddirection);
    fill(animal, k_animal);
    fill(sharp, k_sharp);
    fill(banjoesky, k_banjoesky);
    fill(banjoeearth, k_banjoeearth);
    fill(naingfiveelement, k_naingfiveelement);
    // Raised only after the last table is filled: if a string allocation throws on the way, the
    // next call starts over and simply overwrites what was already copied.
    initcompleted = true;
}

// The spans view the constant tables, not the class's string arrays, so the list needs no init and
// stays valid across resetForTests.
std::vector<std::span<const std::string_view>> ChineseCalendarDetails::nameTables() {
    return {k_constructgod, k_direction,        k_twentyeightstar, k_babygodsky,
            k_babygodearth, k_babygoddirection, k_animal,          k_sharp,
            k_banjoesky,    k_banjoeearth,      k_naingfiveelement};
}

void ChineseCalendarDetails::resetForTests() {
    earth = {};
    sky = {};
    constructgod = {};
    direction = {};
    twentyeightstar = {};
    babygodsky = {};
    babygodearth = {};
    babygoddirection = {};
    animal = {};
    sharp = {};
    banjoesky = {};
    banjoeearth = {};
    naingfiveelement = {};
    initcompleted = false;
}

std::string ChineseCalendarDetails::getconstructgod(StemBranch month, StemBranch day) {
    init();
    return std::string(construct(month, day));
}

std::string ChineseCalendarDetails::gettwentyeightstarword(LocalDateTime datetime) {
    init();
    return std::string(mansion(datetime));
}

std::string ChineseCalendarDetails::gethappygod(StemBranch, StemBranch day) {
    init();
    return std::string(joyGod(day));
}

std::string ChineseCalendarDetails::getmoneygod(StemBranch, StemBranch day) {
    init();
    return std::string(wealthGod(day));
}

std::string ChineseCalendarDetails::getluckygod(StemBranch, StemBranch day) {
    init();
    return std::string(fortuneGod(day));
}

std::array<std::string, 3> ChineseCalendarDetails::getbabygodword(StemBranch, StemBranch day) {
    init();
    const auto f = foetusGod(day);
    return {std::string(f[0]), std::string(f[1]), std::string(f[2])};
}

std::string ChineseCalendarDetails::getanimalyear(StemBranch year) {
    init();
    // The qualification is needed: inside the class the plain name `animal` finds the static array
    // of that name, which hides the function.
    return std::string(almanac::dayfacts::animal(year.branch));
}

// getanimalyear goes by the year branch alone; this one also weighs the month pillar and the lunar
// month number, so the two need not agree.
std::string ChineseCalendarDetails::getlunaranimalyear(StemBranch year, StemBranch month,
                                                       int lunar_month) {
    init();
    return std::string(lunarYearAnimal(year, month, lunar_month));
}

std::string ChineseCalendarDetails::getanimalday(StemBranch day) {
    init();
    return std::string(almanac::dayfacts::animal(day.branch));
}

std::string ChineseCalendarDetails::gethitanimalday(StemBranch day) {
    init();
    return std::string(clashAnimal(day));
}

// Gives the whole clashing pillar, not its animal: for 甲辰 {0, 4} it is 戊戌 {4, 10}, whose branch
// lies six places on.
std::string ChineseCalendarDetails::gethitanimalword(StemBranch day) {
    init();
    return almanac::names::pillar(clashPillar(day));
}

std::array<int, 2> ChineseCalendarDetails::gethitanimalyearage(StemBranch year, StemBranch day) {
    init();
    return clashAges(year, day);
}

std::string ChineseCalendarDetails::getsharpdirection(StemBranch day) {
    init();
    return std::string(sha(day));
}

std::string ChineseCalendarDetails::getbanjoesky(StemBranch, StemBranch day) {
    init();
    return std::string(pengZu(day)[0]);
}

std::string ChineseCalendarDetails::getbanjoeearth(StemBranch, StemBranch day) {
    init();
    return std::string(pengZu(day)[1]);
}

// One text serves two consecutive pillars, as 甲辰乙巳覆燈火 does for 甲辰 and 乙巳, hence a table of half
// the cycle.
std::string ChineseCalendarDetails::getnaingfiveelement(StemBranch, StemBranch day) {
    init();
    return std::string(naYin(day));
}
