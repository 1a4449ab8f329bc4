#pragma once

#include "additions/MoonPhases.h"
#include "additions/SeasonPeriods.h"
#include "additions/TwelveGods.h"
#include "core/Calendar.h"
#include "core/CalendarNames.h"
#include "core/LocalDateTime.h"
#include "core/SolarTermTable.h"
#include "core/StemBranch.h"
#include "rules/Activity.h"
#include "rules/ScoreTerm.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The process-wide calendar state for one local date and time. setDate
// recomputes all of it, in this order: the last and next solar term, the year,
// month, day and hour pillars, the lunar date. Every other part of the engine
// reads the state afterwards.
//
//   ChineseCalendarConvert::setDate(LocalDateTime::fromCivil(2024, 2, 10));
//   ChineseCalendarConvert::getYearword()        // "甲辰"
//   ChineseCalendarConvert::getLunarMonthword()  // "正月"
//   ChineseCalendarConvert::getLunarDayword()    // "初一"
//   ChineseCalendarConvert::getlastsolardaystring()  // "立春"
//
// Only class-level state: the class is never instantiated. The state is
// unguarded; a query is a setDate followed by reads, on one thread. No getter
// changes what another answers, except getHourword2, which sets the hour
// pillar for the hour it is given. The year
// and month pillars change at the solar terms (立春 starts the year), the lunar
// date comes from the packed table of ChineseLunarTable.h. Dates are expected
// within 1900-01-01 00:00 to 2100-12-31 23:59; nothing is range-checked.
class ChineseCalendarConvert {
public:
    ChineseCalendarConvert() = delete;

    // ---- Calendar state, in declaration order ------------------------------

    static inline bool initcompleted = false;
    // The current date's Gregorian year has solar-term entries.
    static inline bool havesolarterm = false;
    // The solar-term table, filled once by init.
    static inline almanac::SolarTermTable::Map solar_term_source;
    static constexpr std::string_view noinfo = almanac::names::k_no_solar_term;
    // (Gregorian year, term index 0-23) of the latest term at or before the
    // current date-time and of the first term after it.
    static inline std::pair<int, int> lastsolarterm{0, 0};
    static inline std::pair<int, int> nextsolarterm{0, 0};
    // Name and instant of those terms; noinfo and the zero date when missing.
    static inline std::string lastsolorstring;
    static inline LocalDateTime lastsolarcal;
    static inline std::string nextsolorstring;
    static inline LocalDateTime nextsolarcal;

    static inline StemBranch hour{0, 0};
    static inline StemBranch day{0, 0};
    static inline StemBranch month{0, 0};
    static inline StemBranch year{0, 0};

    // The year pillar of 2012 is 壬辰; the day pillar of 2012-02-04 is 乙未.
    static constexpr int year_ref = almanac::k_year_ref;
    static constexpr StemBranch year_ref_date = almanac::k_year_ref_pillar;
    static constexpr int month_ref = 2;
    static constexpr int day_ref = 4;
    static constexpr StemBranch day_ref_date = almanac::k_day_ref_pillar;

    // 1900-01-01 is lunar table index 0, month 12, day 1.
    static constexpr int baseYear = 1900, baseMonth = 1, baseDate = 1;
    static constexpr int baseChineseYear = 0, baseChineseMonth = 12, baseChineseDate = 1;

    static inline int lunar_day = 1;
    // 1-12; a leap month is negative.
    static inline int lunar_month = 1;
    static inline int lunar_month_num_of_day = 30;

    static inline LocalDateTime currentdate;

    // ---- Name tables --------------------------------------------------------

    // By term index: 0 小寒 in early January ... 23 冬至 in late December.
    static constexpr std::array<std::string_view, 24> solarterm = almanac::names::k_solar_terms;
    // Index = month - 1.
    static constexpr std::array<std::string_view, 12> lunarm = almanac::names::k_lunar_months;
    static constexpr std::array<std::string_view, 12> lunarlm = almanac::names::k_leap_months;
    // Index = day - 1.
    static constexpr std::array<std::string_view, 30> lunard = almanac::names::k_lunar_days;
    static constexpr std::array<std::string_view, 12> earth = almanac::names::k_branches;
    static constexpr std::array<std::string_view, 10> sky = almanac::names::k_stems;

    // ---- Activity names, long and short -------------------------------------

    // A long name may hold several words separated by single spaces; every
    // short name is two characters.
    static constexpr std::string_view pray = "祭祀";
    static constexpr std::string_view bless = "祈福 求嗣";
    static constexpr std::string_view school = "入學";
    static constexpr std::string_view work = "赴任";
    static constexpr std::string_view ask_name = "結婚姻 納釆問名";
    static constexpr std::string_view marriage = "嫁娶 納婿";
    static constexpr std::string_view moving = "遷移 入宅";
    static constexpr std::string_view bedding = "安床";
    static constexpr std::string_view release = "解除";
    static constexpr std::string_view building = "興造 動土";
    static constexpr std::string_view fixdoor = "豎柱 上樑 安門向";
    static constexpr std::string_view breakhouse = "破屋 拆垣";
    static constexpr std::string_view fishing = "打獵 抓魚";
    static constexpr std::string_view fillholes = "補垣 塞穴 填坑";
    static constexpr std::string_view decorate = "裝飾 裝修 平整";
    static constexpr std::string_view plant = "種植";
    static constexpr std::string_view drillwell = "開渠 開池 掘井";
    static constexpr std::string_view eatgrass = "放牧 納畜";
    static constexpr std::string_view openwarehouse = "開倉 出貨 放債";
    static constexpr std::string_view trade = "開市 交易 立契";
    static constexpr std::string_view pray_short = "祭祀";
    static constexpr std::string_view bless_short = "祈福";
    static constexpr std::string_view school_short = "入學";
    static constexpr std::string_view work_short = "赴任";
    static constexpr std::string_view ask_name_short = "結婚";
    static constexpr std::string_view marriage_short = "嫁娶";
    static constexpr std::string_view moving_short = "遷移";
    static constexpr std::string_view bedding_short = "安床";
    static constexpr std::string_view release_short = "解除";
    static constexpr std::string_view building_short = "動土";
    static constexpr std::string_view fixdoor_short = "安門";
    static constexpr std::string_view breakhouse_short = "拆垣";
    static constexpr std::string_view fishing_short = "打獵";
    static constexpr std::string_view fillholes_short = "填坑";
    static constexpr std::string_view decorate_short = "裝修";
    static constexpr std::string_view plant_short = "種植";
    static constexpr std::string_view drillwell_short = "掘井";
    static constexpr std::string_view eatgrass_short = "納畜";
    static constexpr std::string_view openwarehouse_short = "開倉";
    static constexpr std::string_view trade_short = "開市";
    // The long and the short name of `activity`.
    static std::pair<std::string_view, std::string_view> activityNames(almanac::Activity activity);

    // ---- Setting the date ---------------------------------------------------

    // Recomputes the whole state for a local date-time.
    static void setDate(LocalDateTime settoDate);

    // ---- Lunar date and pillars of the current date -------------------------

    static int getLunar_day() { return lunar_day; }
    static int getLunar_month() { return lunar_month; }
    static int getLunar_month_num_of_day() { return lunar_month_num_of_day; }
    static std::string getLunarDayword();   // "初一"
    static std::string getLunarMonthword(); // "正月", "閏六月"
    static std::string getYearword();       // "甲辰"
    static std::string getMonthword();
    static std::string getDayword();

    // ---- Solar terms ----------------------------------------------------------

    static LocalDateTime getlastsolarday() { return lastsolarcal; }
    static LocalDateTime getnextsolarday() { return nextsolarcal; }
    static std::string getlastsolardaystring() { return lastsolorstring; }
    static std::string getnextsolardaystring() { return nextsolorstring; }

    // The two terms of the Gregorian month of `datetime` (January: 小寒 and
    // 大寒 ... December: 大雪 and 冬至); the zero date and noinfo where the table
    // has no entry. They run init first and leave the state as it was.
    static LocalDateTime getthismonthfirstsolartermdate(LocalDateTime datetime);
    static std::string getthismonthfirstsolartermname(LocalDateTime datetime);
    static LocalDateTime getthismonthsecondsolartermdate(LocalDateTime datetime);
    static std::string getthismonthsecondsolartermname(LocalDateTime datetime);

    // ---- Day attributes of the current date ------------------------------------

    // The rules of ChineseCalendarDetails applied to the state of the last
    // setDate (ChineseCalendarConvertDetails.cpp).
    static std::string getconstructgod();
    static std::string gettwentyeightstarword();
    static std::string gethappygod();
    static std::string getmoneygod();
    static std::string getluckygod();
    static std::array<std::string, 3> getbabygodword();
    static std::string getanimalyear();
    // A leap month counts as its month number.
    static std::string getlunaranimalyear();
    static std::string getanimalday();
    // The day branch 0-11, which picks the day's animal picture.
    static int getanimaldaynumber();
    static std::string gethitanimalday();
    static std::string gethitanimalword();
    static std::array<int, 2> gethitanimalyearage();
    static std::string getsharpdirection();
    static std::string getbanjoesky();
    static std::string getbanjoeearth();
    static std::string getnaingfiveelement();
    // Whether the day clashes with someone born in `birthYear` (the year as
    // the year pillar counts it, from 立春): the birth year's pillar is the
    // clashing pillar and one of the clash ages is the person's age.
    static bool clashesbirthyear(int birthYear);

    // ---- Festivals ----------------------------------------------------------------

    // The traditional festival of the current date ("春節", "清明"), or
    // empty; ChineseCalendarConvertFestival.cpp.
    static std::string_view getfestival();

    // ---- Date-picking facts ------------------------------------------------------

    // The rules of TwelveGods.h, NineStar.h, SeasonPeriods.h, XunKong.h and
    // TaiSui.h applied to the current date, the pentad of Pentads.h and the
    // moon's phase of MoonPhases.h (ChineseCalendarConvertDatePicker.cpp).

    // The day's god of the twelve, by the month and day pillars.
    static const almanac::twelvegods::God& getdaygod12();
    // The god of double hour `hourBranch` (0 子 ... 11 亥) of the current day.
    static const almanac::twelvegods::God& gethourgod12(int hourBranch);
    // The nine stars of the year, month and day ("三碧"); the day's is empty
    // when the table lacks the solstices around it.
    static std::string_view getninestaryear();
    static std::string_view getninestarmonth();
    static std::string_view getninestarday();
    // 三伏, 數九 or 入梅 with the day's number in it, if the day is in one.
    static std::optional<almanac::seasonperiods::Period> getseasonperiod();
    // The pentad (候) of the current date, "獺祭魚"; empty when the pentads'
    // table cannot be read.
    static std::string_view getpentad();
    // The moon's phase of the current date and the next principal phase after
    // its instant; nullopt when the phases' table cannot be read.
    static std::optional<almanac::MoonPhases::Day> getmoonphase();
    // The two void branches of the day pillar's decade, "戌亥".
    static std::string getxunkong();
    // The direction of the year's 太歲, "東南偏東".
    static std::string_view gettaisuidirection();

    // ---- Hour fortunes of the current day and hour pillars ----------------------

    // The tests of HourFortune on `day` and `hour` as they stand
    // (ChineseCalendarConvertHours.cpp).
    static std::string getHourword(); // "甲子"
    // Sets `hour` for clock hour 0-23 of the current day and returns its stem
    // and branch on two lines: "甲\n子".
    static std::string getHourword2(int checkhour);
    static bool getTimeLook();
    static bool getTimekwaippl();
    static bool getTimeHappy();
    static bool getTimeNotmeet();
    static bool getTimesixtygood();
    static bool getTimesixtybad();
    // "吉", "凶" or "平".
    static std::string getTimeResult();

    // ---- Auspice rules of the current date ------------------------------------

    // GoodBadCalculator's rules applied to the state of the last setDate
    // (ChineseCalendarConvertAuspice.cpp).

    // The good and bad spirits, each name followed by one space.
    static std::string getGod();
    static std::string getbadGod();

    // The day warnings: 上朔 and 歲破 from the year and day pillars, 月破 from
    // the month and day, the solar-term checks from currentdate.
    static bool checkupsock();
    static bool checkyearbreak();
    static bool checkmonthbreak();
    static bool checkfourdepart();
    static bool checkfourend();
    static bool checktwotwo();
    // The text shown in place of the suitable list: that of the first of
    // 上朔, 歲破, 月破, 四離, 四絕 that holds, or empty.
    static std::string getdaywarning();
    // The texts of all of the five that hold, in that order.
    static std::vector<std::string_view> getdaywarnings();

    // The twenty activity scores, each from the state's month, day,
    // currentdate, lunar_day and lunar_month_num_of_day as far as it reads them.
    static int score_pray_to_god();
    static int score_get_blessed();
    static int score_school();
    static int score_goto_work();
    static int score_ask_name();
    static int score_marriage();
    static int score_moving();
    static int score_bedding();
    static int score_release();
    static int score_building();
    static int score_fixdoor();
    static int score_breakhouse();
    static int score_fishing();
    static int score_fillholes();
    static int score_decorate();
    static int score_plant();
    static int score_drillwell();
    static int score_eatgrass();
    static int score_openwarehouse();
    static int score_trade();
    // The score operation of `activity`.
    static int score(almanac::Activity activity);
    // All twenty scores, by Activity.
    static std::array<int, almanac::k_activity_count> scores();
    // The terms that make up score(activity), whose weights add up to it.
    static std::vector<almanac::ScoreTerm> getscoreterms(almanac::Activity activity);

    // Suitable (score 2 or more) and unsuitable (-2 or less) activities in
    // list order, each long name followed by one space. The day warnings do
    // not enter these lists.
    static std::string getgood();
    static std::string getbad();
    // The activities of those two lists, in list order.
    static std::vector<almanac::Activity> getgoodactivities();
    static std::vector<almanac::Activity> getbadactivities();
    // The same with the short names, cut to five characters.
    static std::string getshortgood();
    static std::string getshortbad();

    // ---- Steps of setDate -----------------------------------------------------

    // Loads the solar-term table once. If the resource cannot be loaded the
    // table stays empty, initcompleted stays false and the next call retries.
    static void init();
    // Loads the named resource into solar_term_source; false (and the map
    // left empty) when the resource is missing or a line cannot be read. A
    // table that lacks terms of 1900-2100 is kept, since a missing term
    // reads as unknown, but logged as an error.
    static bool readSolarTermTextFile(const std::string& path);
    static void calsolarterm(LocalDateTime calfromdate);
    // The year pillar, which turns at 立春 of `fromyear`.
    static void calyear(int fromyear);
    // The month pillar, from lastsolarterm alone; `fromyear` plays no part.
    static void calmonth(int fromyear);
    static void calday(LocalDateTime calfromdate);
    // The hour pillar for clock hour 0-23 of the current day pillar; 23:00
    // keeps the day's stem (23 and 0 both give 子 with the same stem).
    static void calhour(int fromhour);
    static void calLunarDate(LocalDateTime caldate);
    // Lunar-table reads; `y` counts lunar years with baseChineseYear as 0.
    static int daysInChineseMonth(int y, int m);
    static int nextChineseMonth(int y, int m);
    // Steps a pillar `diff` days or years through the sexagenary cycle.
    static StemBranch move_date(StemBranch current, int diff) { return current.stepped(diff); }

    // ---- Tests only -------------------------------------------------------------

    // Back to the class-initialisation state: the table unloaded, every field
    // at its initial value, so the next setDate loads the table afresh.
    static void resetForTests();

private:
    static const LocalDateTime* findTerm(std::pair<int, int> term);

    // The table of solar_term_source as calsolarterm scans it.
    static inline almanac::SolarTermIndex solarTermIndex;
};
