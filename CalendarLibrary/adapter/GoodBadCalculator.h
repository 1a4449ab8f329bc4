#pragma once

#include "core/LocalDateTime.h"
#include "core/SolarTermTable.h"
#include "core/StemBranch.h"
#include "rules/Activity.h"
#include "rules/ScoreTerm.h"
#include "rules/Spirit.h"
#include "rules/SpiritRules.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The almanac's auspice rules: which spirits fall on a day, the day warnings,
// and the scores of the twenty activities. Every rule takes its pillars,
// dates and lunar days as arguments and reads no calendar state;
// ChineseCalendarConvert applies them to its current date.
//
//   const StemBranch month{2, 2}, day{0, 0};              // 丙寅 month, 甲子 day
//   GoodBadCalculator::checkskyhorse(month, day)          // true
//   GoodBadCalculator::getGod(year, month, day, date)     // "益後 天馬 母倉 "
//   GoodBadCalculator::score_trade(month, day, date, 15, 30)  // 2
//
// The tables behind the rules live in SpiritRules.h (spirits of month and
// day), DayWarnings.h (year pillar, clashes, solar terms, warning texts),
// SpiritLists.h (the order of the spirit lines) and ActivityWeights.h (the
// weights of each activity). The solar-term checks read the class's own copy
// of the solar-term table, loaded by init; everything else is usable before
// init.
class GoodBadCalculator {
public:
    GoodBadCalculator() = delete;

    // ---- Class state ----------------------------------------------------------

    // The solar-term table, loaded a second time for the date checks.
    static inline almanac::SolarTermTable::Map solar_term_source;
    static inline bool initcompleted = false;

    // Display names of the spirits, the terms the screens translate.
    static constexpr std::string_view skygood = almanac::spiritText(almanac::Spirit::skygood);
    static constexpr std::string_view skygoodjoin =
        almanac::spiritText(almanac::Spirit::skygoodjoin);
    static constexpr std::string_view skyrelease = almanac::spiritText(almanac::Spirit::skyrelease);
    static constexpr std::string_view skywish = almanac::spiritText(almanac::Spirit::skywish);
    static constexpr std::string_view skywitch = almanac::spiritText(almanac::Spirit::skywitch);
    static constexpr std::string_view skyhappy = almanac::spiritText(almanac::Spirit::skyhappy);
    static constexpr std::string_view skyhorse = almanac::spiritText(almanac::Spirit::skyhorse);
    static constexpr std::string_view runninghorse =
        almanac::spiritText(almanac::Spirit::runninghorse);
    static constexpr std::string_view monthgood = almanac::spiritText(almanac::Spirit::monthgood);
    static constexpr std::string_view monthgoodjoin =
        almanac::spiritText(almanac::Spirit::monthgoodjoin);
    static constexpr std::string_view monthbless = almanac::spiritText(almanac::Spirit::monthbless);
    static constexpr std::string_view timegood = almanac::spiritText(almanac::Spirit::timegood);
    static constexpr std::string_view fourchairman =
        almanac::spiritText(almanac::Spirit::fourchairman);
    static constexpr std::string_view benefitafter =
        almanac::spiritText(almanac::Spirit::benefitafter);
    static constexpr std::string_view continuelife =
        almanac::spiritText(almanac::Spirit::continuelife);
    static constexpr std::string_view threejoin = almanac::spiritText(almanac::Spirit::threejoin);
    static constexpr std::string_view sixjoin = almanac::spiritText(almanac::Spirit::sixjoin);
    static constexpr std::string_view peopleday = almanac::spiritText(almanac::Spirit::peopleday);
    static constexpr std::string_view resolvegod = almanac::spiritText(almanac::Spirit::resolvegod);
    static constexpr std::string_view wongday = almanac::spiritText(almanac::Spirit::wongday);
    static constexpr std::string_view motherwarehouse =
        almanac::spiritText(almanac::Spirit::motherwarehouse);
    static constexpr std::string_view fiverich = almanac::spiritText(almanac::Spirit::fiverich);
    static constexpr std::string_view skywarehouse =
        almanac::spiritText(almanac::Spirit::skywarehouse);
    static constexpr std::string_view robbad = almanac::spiritText(almanac::Spirit::robbad);
    static constexpr std::string_view diasterbad = almanac::spiritText(almanac::Spirit::diasterbad);
    static constexpr std::string_view monthsharp = almanac::spiritText(almanac::Spirit::monthsharp);
    static constexpr std::string_view monthprison =
        almanac::spiritText(almanac::Spirit::monthprison);
    static constexpr std::string_view monthbreak = almanac::spiritText(almanac::Spirit::monthbreak);
    static constexpr std::string_view monthhate = almanac::spiritText(almanac::Spirit::monthhate);
    static constexpr std::string_view monthhai = almanac::spiritText(almanac::Spirit::monthhai);
    static constexpr std::string_view monthfui = almanac::spiritText(almanac::Spirit::monthfui);
    static constexpr std::string_view skydog = almanac::spiritText(almanac::Spirit::skydog);
    static constexpr std::string_view skyofficer = almanac::spiritText(almanac::Spirit::skyofficer);
    static constexpr std::string_view yearbreak = almanac::spiritText(almanac::Spirit::yearbreak);
    static constexpr std::string_view upsock = almanac::spiritText(almanac::Spirit::upsock);
    static constexpr std::string_view fourdepart = almanac::spiritText(almanac::Spirit::fourdepart);
    static constexpr std::string_view fourend = almanac::spiritText(almanac::Spirit::fourend);
    static constexpr std::string_view fourfai = almanac::spiritText(almanac::Spirit::fourfai);
    static constexpr std::string_view gtd = almanac::spiritText(almanac::Spirit::gtd);
    static constexpr std::string_view twotwo = almanac::spiritText(almanac::Spirit::twotwo);
    static constexpr std::string_view monthprevent =
        almanac::spiritText(almanac::Spirit::monthprevent);
    static constexpr std::string_view bigtime = almanac::spiritText(almanac::Spirit::bigtime);
    static constexpr std::string_view threelady = almanac::spiritText(almanac::Spirit::threelady);
    static constexpr std::string_view normaldeathgod =
        almanac::spiritText(almanac::Spirit::normaldeathgod);
    static constexpr std::string_view normaldeathgas =
        almanac::spiritText(almanac::Spirit::normaldeathgas);
    static constexpr std::string_view travelaccident =
        almanac::spiritText(almanac::Spirit::travelaccident);
    static constexpr std::string_view fivetomb = almanac::spiritText(almanac::Spirit::fivetomb);
    static constexpr std::string_view soilhome = almanac::spiritText(almanac::Spirit::soilhome);
    static constexpr std::string_view soilword = almanac::spiritText(almanac::Spirit::soilword);
    static constexpr std::string_view earthpocket =
        almanac::spiritText(almanac::Spirit::earthpocket);
    static constexpr std::string_view boringface = almanac::spiritText(almanac::Spirit::boringface);
    static constexpr std::string_view nineempty = almanac::spiritText(almanac::Spirit::nineempty);
    static constexpr std::string_view fouruse = almanac::spiritText(almanac::Spirit::fouruse);
    static constexpr std::string_view fourpoor = almanac::spiritText(almanac::Spirit::fourpoor);
    static constexpr std::string_view fiveweak = almanac::spiritText(almanac::Spirit::fiveweak);

    // ---- Loading --------------------------------------------------------------

    // Loads the solar-term table once. If the resource cannot be loaded the
    // map stays empty, initcompleted stays false and the next call retries.
    static void init();
    // Loads the named resource into solar_term_source; false (and the map
    // left empty) when the resource is missing or a line cannot be read.
    static bool readSolarTermTextFile(const std::string& path);

    // ---- Spirits of the month and day pillars ---------------------------------

    static constexpr bool checkskygood(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::skygood, month, day);
    }
    static constexpr bool checkskygoodjoin(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::skygoodjoin, month, day);
    }
    static constexpr bool checkskywish(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::skywish, month, day);
    }
    static constexpr bool checkmonthbless(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::monthbless, month, day);
    }
    static constexpr bool checksixjoin(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::sixjoin, month, day);
    }
    static constexpr bool checkthreejoin(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::threejoin, month, day);
    }
    static constexpr bool checkbenefitafter(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::benefitafter, month, day);
    }
    static constexpr bool checkcontinuelife(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::continuelife, month, day);
    }
    static constexpr bool checkgtd(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::gtd, month, day);
    }
    static constexpr bool checkmonthprison(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::monthprison, month, day);
    }
    static constexpr bool checkmonthgood(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::monthgood, month, day);
    }
    static constexpr bool checkmonthgoodjoin(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::monthgoodjoin, month, day);
    }
    static constexpr bool checkdiasterbad(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::diasterbad, month, day);
    }
    static constexpr bool checkrobbad(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::robbad, month, day);
    }
    static constexpr bool checkfourchairman(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::fourchairman, month, day);
    }
    static constexpr bool checkpeopleday(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::peopleday, month, day);
    }
    static constexpr bool checkskyrelease(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::skyrelease, month, day);
    }
    static constexpr bool checktimegood(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::timegood, month, day);
    }
    static constexpr bool checkwongday(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::wongday, month, day);
    }
    static constexpr bool checkfourfai(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::fourfai, month, day);
    }
    static constexpr bool checkmonthprevent(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::monthprevent, month, day);
    }
    static constexpr bool checkrunninghorse(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::runninghorse, month, day);
    }
    static constexpr bool checkskyhorse(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::skyhorse, month, day);
    }
    static constexpr bool checkresolvegod(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::resolvegod, month, day);
    }
    static constexpr bool checktravelaccident(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::travelaccident, month, day);
    }
    static constexpr bool checkfivetomb(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::fivetomb, month, day);
    }
    static constexpr bool checkearthpocket(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::earthpocket, month, day);
    }
    static constexpr bool checksoilword(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::soilword, month, day);
    }
    static constexpr bool checkmotherwarehouse(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::motherwarehouse, month, day);
    }
    static constexpr bool checkfiverich(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::fiverich, month, day);
    }
    static constexpr bool checknineempty(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::nineempty, month, day);
    }
    static constexpr bool checkfouruse(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::fouruse, month, day);
    }
    static constexpr bool checkfourpoor(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::fourpoor, month, day);
    }
    static constexpr bool checkfiveweak(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::fiveweak, month, day);
    }
    static constexpr bool checkskywitch(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::skywitch, month, day);
    }
    static constexpr bool checkskydog(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::skydog, month, day);
    }

    // The construct officer 0-11 (建 ... 閉).
    static constexpr int getconstruct(StemBranch month, StemBranch day) noexcept {
        return almanac::spiritrules::construct(month, day);
    }
    // The day branch whose branch sum with the month is i; `day` is not read.
    static constexpr int reversecycle(StemBranch month, StemBranch /*day*/, int i) noexcept {
        return almanac::spiritrules::branchWithSum(month, i);
    }

    // ---- Spirits of the lunar day -----------------------------------------------

    // 月晦: the last day of the lunar month.
    static constexpr bool checkmonthfui(int lunar_month_num_of_day, int lunar_day) noexcept {
        return almanac::spiritrules::isLastLunarDay(lunar_month_num_of_day, lunar_day);
    }
    // 三娘煞.
    static constexpr bool checkthreelady(int lunar_day) noexcept {
        return almanac::spiritrules::isThreeLadyDay(lunar_day);
    }

    // ---- Day warnings -------------------------------------------------------------

    // 上朔; `month` is not read.
    static constexpr bool checkupsock(StemBranch year, StemBranch /*month*/,
                                      StemBranch day) noexcept {
        return day == almanac::daywarnings::k_upsock_days[year.stem];
    }
    // 歲破; `month` is not read.
    static constexpr bool checkyearbreak(StemBranch year, StemBranch /*month*/,
                                         StemBranch day) noexcept {
        return day.branch == almanac::daywarnings::clashingBranch(year.branch);
    }
    // 月破, always on the officer 破.
    static constexpr bool checkmonthbreak(StemBranch month, StemBranch day) noexcept {
        return on(almanac::Spirit::monthbreak, month, day);
    }
    // The solar-term checks compare calendar dates only and use the terms of
    // the Gregorian year of `checkdatetime`; a year the table lacks gives
    // false. Each runs init first.
    // 四離: the next day is an equinox or a solstice.
    static bool checkfourdepart(LocalDateTime checkdatetime);
    // 四絕: the next day is 立春, 立夏, 立秋 or 立冬.
    static bool checkfourend(LocalDateTime checkdatetime);
    // 二分二至: the day is an equinox or a solstice.
    static bool checktwotwo(LocalDateTime checkdatetime);

    // The warning that replaces the suitable list: the text of the first of
    // 上朔, 歲破, 月破, 四離, 四絕 that holds, or empty.
    static std::string_view getdaywarning(StemBranch year, StemBranch month, StemBranch day,
                                          LocalDateTime checkdatetime);
    // The texts of all of the five that hold, in that order.
    static std::vector<std::string_view>
    getdaywarnings(StemBranch year, StemBranch month, StemBranch day, LocalDateTime checkdatetime);

    // ---- Spirit lines -------------------------------------------------------------

    // Every spirit that holds, each name followed by one space. `year` and
    // `checkdatetime` are not read.
    static std::string getGod(StemBranch year, StemBranch month, StemBranch day,
                              LocalDateTime checkdatetime);
    // Note the order: the length of the lunar month before the lunar day.
    static std::string getbadGod(StemBranch year, StemBranch month, StemBranch day,
                                 LocalDateTime checkdatetime, int lunar_month_num_of_day,
                                 int lunar_day);

    // ---- Activity scores ------------------------------------------------------------

    // Each reads only what its row of ActivityWeights.h needs. Above 1 the
    // activity suits the day, below -1 it does not.
    static int score_pray_to_god(StemBranch month, StemBranch day);
    static int score_get_blessed(StemBranch month, StemBranch day, LocalDateTime checkdatetime);
    static int score_school(StemBranch month, StemBranch day);
    static int score_goto_work(StemBranch month, StemBranch day, LocalDateTime checkdatetime);
    static int score_ask_name(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                              int lunar_day, int lunar_month_num_of_day);
    static int score_marriage(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                              int lunar_day, int lunar_month_num_of_day);
    static int score_moving(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                            int lunar_day, int lunar_month_num_of_day);
    static int score_bedding(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                             int lunar_day, int lunar_month_num_of_day);
    static int score_release(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                             int lunar_day, int lunar_month_num_of_day);
    static int score_building(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                              int lunar_day, int lunar_month_num_of_day);
    static int score_fixdoor(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                             int lunar_day, int lunar_month_num_of_day);
    static int score_breakhouse(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                int lunar_day, int lunar_month_num_of_day);
    static int score_fishing(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                             int lunar_day, int lunar_month_num_of_day);
    static int score_fillholes(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                               int lunar_day, int lunar_month_num_of_day);
    static int score_decorate(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                              int lunar_day, int lunar_month_num_of_day);
    static int score_plant(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                           int lunar_day, int lunar_month_num_of_day);
    static int score_drillwell(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                               int lunar_day, int lunar_month_num_of_day);
    static int score_eatgrass(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                              int lunar_day, int lunar_month_num_of_day);
    static int score_openwarehouse(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                                   int lunar_day, int lunar_month_num_of_day);
    static int score_trade(StemBranch month, StemBranch day, LocalDateTime checkdatetime,
                           int lunar_day, int lunar_month_num_of_day);

    // The score of any activity from all inputs; the activity's row reads
    // only those its operation above takes.
    static int score(almanac::Activity activity, StemBranch month, StemBranch day,
                     LocalDateTime checkdatetime, int lunar_day, int lunar_month_num_of_day);

    // All twenty scores at once, by Activity: the same numbers as the
    // operations above, with each spirit tested once for all of them.
    static std::array<int, almanac::k_activity_count> scores(StemBranch month, StemBranch day,
                                                             LocalDateTime checkdatetime,
                                                             int lunar_day,
                                                             int lunar_month_num_of_day);

    // The terms of the activity's score that hold on the day, officer first,
    // then the spirits in declaration order, then the day-stem and
    // day-branch rules; their weights add up to score(). An officer the row
    // does not weigh is no term.
    static std::vector<almanac::ScoreTerm> getscoreterms(almanac::Activity activity,
                                                         StemBranch month, StemBranch day,
                                                         LocalDateTime checkdatetime, int lunar_day,
                                                         int lunar_month_num_of_day);

    // The class's solar-term table, as its date checks read it.
    static const almanac::SolarTermIndex& solarTerms();

    // ---- Tests only -----------------------------------------------------------------

    // Back to the class-initialisation state: the table unloaded, so the next
    // operation that needs it loads it afresh.
    static void resetForTests();

private:
    static constexpr bool on(almanac::Spirit s, StemBranch month, StemBranch day) noexcept {
        return almanac::spiritrules::holdsOnPillars(s, month, day);
    }

    // The table of solar_term_source as the date checks read it.
    static inline almanac::SolarTermIndex solarTermIndex;
};
