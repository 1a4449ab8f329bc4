#pragma once

#include "core/LocalDateTime.h"

#include <string>

// The Western zodiac sign (almanac::westernsign) of the last date set.
//
//   WesternCalendarConvert::setDate(LocalDateTime::fromCivil(2024, 2, 20));
//   WesternCalendarConvert::getConstellationWord()   // "雙魚座"
//
// Class-level state only, independent of ChineseCalendarConvert.
class WesternCalendarConvert {
public:
    WesternCalendarConvert() = delete;

    // Index of the last sign found.
    static inline int constellationresult = 0;
    static inline bool initcompleted = false;
    // Gregorian month and day of the last setDate.
    static inline int month = 0;
    static inline int day = 0;

    static void setDate(LocalDateTime settoDate);
    // The sign of (month, day); needs a prior setDate.
    static std::string getConstellationWord();
    static void init();

    // Back to the class-initialisation state.
    static void resetForTests();
};
