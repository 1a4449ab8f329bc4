#pragma once

#include "core/LocalDateTime.h"
#include "core/StemBranch.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The almanac's day facts, drawn from the pillars of a day: construct officer,
// lunar mansion, the directions of the joy, wealth and fortune gods, the
// foetus god, the animals, the clash, the sha direction, the Peng Zu taboos
// and the NaYin element. Every rule is a pure function of its arguments and
// the name tables; none reads the calendar state (ChineseCalendarConvert
// offers argument-free forms that apply them to its current date).
//
//   const StemBranch jiachen{0, 4}, bingyin{2, 2};
//   ChineseCalendarDetails::gethitanimalword(jiachen)           // "戊戌"
//   ChineseCalendarDetails::getnaingfiveelement(bingyin, jiachen) // "甲辰乙巳覆燈火"
//   ChineseCalendarDetails::gettwentyeightstarword(
//       LocalDateTime::fromCivil(2012, 2, 4))                   // "女"
//
// Results are Traditional Chinese engine texts. Pillars must be valid
// (StemBranch::ok()), as every pillar of the calendar state is; a `month`
// argument that a rule does not read is accepted and ignored.
class ChineseCalendarDetails {
public:
    ChineseCalendarDetails() = delete;

    static std::string getconstructgod(StemBranch month, StemBranch day);
    static std::string gettwentyeightstarword(LocalDateTime datetime);
    static std::string gethappygod(StemBranch month, StemBranch day);
    static std::string getmoneygod(StemBranch month, StemBranch day);
    static std::string getluckygod(StemBranch month, StemBranch day);
    // Place by day stem, place by day branch, direction.
    static std::array<std::string, 3> getbabygodword(StemBranch month, StemBranch day);
    static std::string getanimalyear(StemBranch year);
    // lunar_month is the month number, 1-12, a leap month counting as its number.
    static std::string getlunaranimalyear(StemBranch year, StemBranch month, int lunar_month);
    static std::string getanimalday(StemBranch day);
    static std::string gethitanimalday(StemBranch day);
    static std::string gethitanimalword(StemBranch day);
    // The two ages [x, x + 60], 1 <= x <= 60, whose birth-year pillar clashes with the day.
    static std::array<int, 2> gethitanimalyearage(StemBranch year, StemBranch day);
    static std::string getsharpdirection(StemBranch day);
    static std::string getbanjoesky(StemBranch month, StemBranch day);
    static std::string getbanjoeearth(StemBranch month, StemBranch day);
    static std::string getnaingfiveelement(StemBranch month, StemBranch day);

    // The name tables the rules pick their texts from, for the engine's list
    // of terms; the stems and branches are ChineseCalendarConvert's.
    static std::vector<std::span<const std::string_view>> nameTables();

    // Empties the name tables so that the next operation fills them again.
    // For tests only.
    static void resetForTests();

    // The lunar mansion of 2012-02-04 (女) and that date.
    static constexpr std::int32_t twentyeightstar_ref = 27;
    static constexpr std::int32_t year_ref = 2012;
    static constexpr std::int32_t month_ref = 2;
    static constexpr std::int32_t day_ref = 4;

private:
    // Fills the thirteen name tables once.
    static void init();

    static inline bool initcompleted = false;
    static inline std::array<std::string, StemBranch::branches> earth;
    static inline std::array<std::string, StemBranch::stems> sky;
    static inline std::array<std::string, 12> constructgod;
    static inline std::array<std::string, 8> direction;
    static inline std::array<std::string, 28> twentyeightstar;
    static inline std::array<std::string, StemBranch::stems> babygodsky;
    static inline std::array<std::string, StemBranch::branches> babygodearth;
    static inline std::array<std::string, 12> babygoddirection;
    static inline std::array<std::string, StemBranch::branches> animal;
    static inline std::array<std::string, 4> sharp;
    static inline std::array<std::string, StemBranch::stems> banjoesky;
    static inline std::array<std::string, StemBranch::branches> banjoeearth;
    static inline std::array<std::string, StemBranch::cycle / 2> naingfiveelement;
};
