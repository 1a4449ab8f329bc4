// The day attributes of the current date: each passes the state's pillars
// (or date) to its rule in ChineseCalendarDetails.
#include "adapter/ChineseCalendarConvert.h"

#include "adapter/ChineseCalendarDetails.h"
#include "core/BirthYear.h"

#include <cstdlib>

using CCD = ChineseCalendarDetails;

std::string ChineseCalendarConvert::getconstructgod() {
    return CCD::getconstructgod(month, day);
}

std::string ChineseCalendarConvert::gettwentyeightstarword() {
    // Depends on the date alone, unlike its neighbours, which work from the pillars.
    return CCD::gettwentyeightstarword(currentdate);
}

std::string ChineseCalendarConvert::gethappygod() {
    return CCD::gethappygod(month, day);
}

std::string ChineseCalendarConvert::getmoneygod() {
    return CCD::getmoneygod(month, day);
}

std::string ChineseCalendarConvert::getluckygod() {
    return CCD::getluckygod(month, day);
}

std::array<std::string, 3> ChineseCalendarConvert::getbabygodword() {
    return CCD::getbabygodword(month, day);
}

std::string ChineseCalendarConvert::getanimalyear() {
    return CCD::getanimalyear(year);
}

std::string ChineseCalendarConvert::getlunaranimalyear() {
    // lunar_month is negative in a leap month, so -6 is passed as 6. The lunar month is needed
    // beside the pillars because the year pillar turns at 立春 and not at 正月初一: on 2024-02-06 it is
    // already 甲辰 while the lunar month is still 12.
    return CCD::getlunaranimalyear(year, month, std::abs(lunar_month));
}

std::string ChineseCalendarConvert::getanimalday() {
    return CCD::getanimalday(day);
}

int ChineseCalendarConvert::getanimaldaynumber() {
    // The raw branch number, which is also the index into `earth`.
    return day.branch;
}

std::string ChineseCalendarConvert::gethitanimalday() {
    return CCD::gethitanimalday(day);
}

std::string ChineseCalendarConvert::gethitanimalword() {
    return CCD::gethitanimalword(day);
}

std::array<int, 2> ChineseCalendarConvert::gethitanimalyearage() {
    return CCD::gethitanimalyearage(year, day);
}

// On 2024-01-15 the year pillar is still that of 2023, so birthYear 1961 gives age 62 and not 63.
// Counting from the Gregorian year would be one too high on dates before 立春 and miss the clash.
// birthYear has to follow the same reckoning: someone born in January 1961 counts as 1960.
bool ChineseCalendarConvert::clashesbirthyear(int birthYear) {
    // The clash ages count the years back from the year pillar, so the age
    // is counted to the year that the pillar names.
    const int age = almanac::BirthYear::pillarYear(year, currentdate.year()) - birthYear;
    const auto ages = gethitanimalyearage();
    // Matching either age is enough. birthYear is not range-checked, so a year after the pillar's
    // gives a negative age that is compared as it stands.
    return age == ages[0] || age == ages[1];
}

std::string ChineseCalendarConvert::getsharpdirection() {
    return CCD::getsharpdirection(day);
}

std::string ChineseCalendarConvert::getbanjoesky() {
    return CCD::getbanjoesky(month, day);
}

std::string ChineseCalendarConvert::getbanjoeearth() {
    return CCD::getbanjoeearth(month, day);
}

std::string ChineseCalendarConvert::getnaingfiveelement() {
    return CCD::getnaingfiveelement(month, day);
}
