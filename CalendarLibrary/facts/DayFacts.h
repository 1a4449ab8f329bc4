#pragma once

#include "core/CalendarNames.h"
#include "core/LocalDateTime.h"
#include "core/StemBranch.h"

#include <array>
#include <string_view>

// The day facts drawn from the pillars: construct officer, lunar mansion,
// the directions of the joy, wealth and fortune gods, the foetus god, the
// animals, the clash, the sha direction, the Peng Zu taboos and the NaYin
// element. The name tables and pure rules over them, as engine texts;
// ChineseCalendarDetails hands the same texts out as strings.
//
//   almanac::dayfacts::clashPillar({0, 4})            // 甲辰 day: 戊戌
//   almanac::dayfacts::naYin({0, 4})                  // "甲辰乙巳覆燈火"
namespace almanac::dayfacts {

template <std::size_t N> using Names = std::array<std::string_view, N>;

inline constexpr Names<12> k_constructgod{"建日", "除日", "滿日", "平日", "定日", "執日",
                                          "破日", "危日", "成日", "收日", "開日", "閉日"};

inline constexpr Names<8> k_direction{"東", "東南", "南", "西南", "西", "西北", "北", "東北"};

inline constexpr Names<28> k_twentyeightstar{
    "虛", "危", "室", "壁", "奎", "婁", "胃", "昴", "畢", "觜", "參", "井", "鬼", "柳",
    "星", "張", "翼", "軫", "角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女"};

inline constexpr Names<10> k_babygodsky{"門", "碓磨", "廚灶", "倉庫", "房床",
                                        "門", "碓磨", "廚灶", "倉庫", "房床"};

inline constexpr Names<12> k_babygodearth{"碓", "廁道", "火爐", "大門", "雞棲", "床",
                                          "碓", "廁道", "火爐", "大門", "雞棲", "床"};

inline constexpr Names<12> k_babygoddirection{"外東南", "外正南", "外西南", "外正南",
                                              "外正西", "外西北", "外正北", "內北",
                                              "內南",   "內東",   "外東北", "外正東"};

inline constexpr Names<12> k_animal{"鼠", "牛", "虎", "兔", "龍", "蛇",
                                    "馬", "羊", "猴", "雞", "狗", "豬"};

inline constexpr Names<4> k_sharp{"煞南", "煞東", "煞北", "煞西"};

inline constexpr Names<10> k_banjoesky{"甲不開倉財物耗散", "乙不栽植千株不長", "丙不修灶必見災殃",
                                       "丁不剃頭頭必生瘡", "戊不受田田主不祥", "己不破券二比並亡",
                                       "庚不經絡織機虛張", "辛不合醬主人不嘗", "壬不汲水更難提防",
                                       "癸不詞訟理弱敵強"};

inline constexpr Names<12> k_banjoeearth{
    "子不問卜自惹禍殃", "丑不冠帶主不還鄉", "寅不祭祀神鬼不嘗", "卯不穿井水泉不香",
    "辰不哭泣必主重喪", "巳不遠行財物伏藏", "午不苫蓋屋主更張", "未不服藥毒氣入腸",
    "申不安床鬼祟入房", "酉不宴客醉坐顛狂", "戌不吃犬作怪上床", "亥不嫁娶不利新郎"};

// Entry i covers cycle positions 2i and 2i + 1.
inline constexpr Names<30> k_naingfiveelement{
    "甲子乙丑海中金", "丙寅丁卯爐中火", "戊辰己巳大林木", "庚午辛未路旁土", "壬申癸酉劍鋒金",
    "甲戌乙亥山頭火", "丙子丁丑澗下水", "戊寅己卯城頭土", "庚辰辛巳白蠟金", "壬午癸未楊柳木",
    "甲申乙酉井泉水", "丙戌丁亥屋上土", "戊子己丑霹靂火", "庚寅辛卯松柏木", "壬辰癸巳長流水",
    "甲午乙未沙中金", "丙申丁酉山下火", "戊戌己亥平地木", "庚子辛丑壁上土", "壬寅癸卯金箔金",
    "甲辰乙巳覆燈火", "丙午丁未天河水", "戊申己酉大驛土", "庚戌辛亥釵釧金", "壬子癸丑桑柘木",
    "甲寅乙卯大溪水", "丙辰丁巳沙中土", "戊午己未天上火", "庚申辛酉石榴木", "壬戌癸亥大海水"};

// Indexes of the direction table.
enum Direction { East, SouthEast, South, SouthWest, West, NorthWest, North, NorthEast };

struct GodDirections {
    Direction happy; // 喜神
    Direction money; // 財神
    Direction lucky; // 福神
};

inline constexpr std::array<GodDirections, StemBranch::stems> k_god_directions{{
    /* 甲 */ {NorthEast, NorthEast, North},
    /* 乙 */ {NorthWest, SouthWest, SouthWest},
    /* 丙 */ {SouthWest, West, NorthWest},
    /* 丁 */ {South, West, SouthEast},
    /* 戊 */ {SouthEast, North, NorthEast},
    /* 己 */ {NorthEast, North, North},
    /* 庚 */ {NorthWest, East, SouthWest},
    /* 辛 */ {SouthWest, East, NorthWest},
    /* 壬 */ {South, South, SouthEast},
    /* 癸 */ {SouthEast, South, NorthEast},
}};

// The foetus god's direction over runs of the cycle: from position `first`
// up to the next row's first, entry `entry` of the direction names.
struct FoetusRun {
    int first;
    int entry;
};

inline constexpr std::array<FoetusRun, 13> k_foetus_runs{{
    {0, 0},   // 甲子-乙丑 外東南
    {2, 1},   // 丙寅-庚午 外正南
    {7, 2},   // 辛未-丁丑 外西南
    {14, 3},  // 戊寅-己卯 外正南
    {16, 4},  // 庚辰-辛巳 外正西
    {18, 5},  // 壬午-丁亥 外西北
    {24, 6},  // 戊子-壬辰 外正北
    {29, 7},  // 癸巳-丁酉 內北
    {34, 8},  // 戊戌-癸卯 內南
    {40, 9},  // 甲辰-戊申 內東
    {45, 10}, // 己酉-甲寅 外東北
    {51, 11}, // 乙卯-己未 外正東
    {56, 0},  // 庚申-癸亥 外東南
}};

constexpr int foetusEntry(StemBranch day) noexcept {
    if (!day.ok())
        return 0;
    const int k = day.cyclePosition();
    int entry = 0;
    for (const auto& run : k_foetus_runs)
        if (run.first <= k)
            entry = run.entry;
    return entry;
}
static_assert(foetusEntry({9, 11}) == 0 && foetusEntry({5, 3}) == 3 && foetusEntry({6, 4}) == 4);

constexpr bool isStem(int s) noexcept {
    return s >= 0 && s < StemBranch::stems;
}

// The lunar mansion of 2012-02-04 (女).
inline constexpr int k_mansion_ref = 27;
inline constexpr LocalDateTime k_mansion_ref_day = LocalDateTime::fromCivil(2012, 2, 4);

constexpr std::string_view construct(StemBranch month, StemBranch day) noexcept {
    return k_constructgod[std::size_t(detail::floorMod(day.branch - month.branch, 12))];
}
// Calendar days from the reference day; the time of day drops out.
constexpr std::string_view mansion(LocalDateTime datetime) noexcept {
    const auto n = datetime.serialDay() - k_mansion_ref_day.serialDay();
    return k_twentyeightstar[std::size_t(detail::floorMod(int(n % 28) + k_mansion_ref, 28))];
}
constexpr std::string_view joyGod(StemBranch day) noexcept {
    return isStem(day.stem) ? k_direction[k_god_directions[std::size_t(day.stem)].happy]
                            : std::string_view();
}
constexpr std::string_view wealthGod(StemBranch day) noexcept {
    return isStem(day.stem) ? k_direction[k_god_directions[std::size_t(day.stem)].money]
                            : std::string_view();
}
constexpr std::string_view fortuneGod(StemBranch day) noexcept {
    return isStem(day.stem) ? k_direction[k_god_directions[std::size_t(day.stem)].lucky]
                            : std::string_view();
}
// Place by day stem, place by day branch, direction.
constexpr std::array<std::string_view, 3> foetusGod(StemBranch day) noexcept {
    return {k_babygodsky[std::size_t(day.stem)], k_babygodearth[std::size_t(day.branch)],
            k_babygoddirection[std::size_t(foetusEntry(day))]};
}
constexpr std::string_view animal(int branch) noexcept {
    return k_animal[std::size_t(detail::floorMod(branch, 12))];
}
// The year pillar turns at 立春, the lunar year at the new moon of month 1;
// between the two the animals differ by one. `lunarMonth` counts a leap
// month as its number.
constexpr std::string_view lunarYearAnimal(StemBranch year, StemBranch month,
                                           int lunarMonth) noexcept {
    constexpr int chou = 1, yin = 2;
    if (lunarMonth == 1 && month.branch == chou)
        return animal(year.branch + 1);
    if (month.branch == yin && lunarMonth == 12)
        return animal(year.branch + 11);
    return animal(year.branch);
}
constexpr std::string_view clashAnimal(StemBranch day) noexcept {
    return animal(day.branch + 6);
}
constexpr StemBranch clashPillar(StemBranch day) noexcept {
    return {(day.stem + 4) % StemBranch::stems, (day.branch + 6) % StemBranch::branches};
}
// The two ages [x, x + 60], 1 <= x <= 60, whose birth-year pillar clashes
// with the day: the pillar a years before the year pillar is the clashing
// pillar when a = year position - clash position (mod 60).
constexpr std::array<int, 2> clashAges(StemBranch year, StemBranch day) noexcept {
    const int x =
        detail::floorMod(year.cyclePosition() - clashPillar(day).cyclePosition() - 1, 60) + 1;
    return {x, x + StemBranch::cycle};
}
constexpr std::string_view sha(StemBranch day) noexcept {
    return k_sharp[std::size_t(day.branch % 4)];
}
constexpr std::array<std::string_view, 2> pengZu(StemBranch day) noexcept {
    return {k_banjoesky[std::size_t(day.stem)], k_banjoeearth[std::size_t(day.branch)]};
}
constexpr std::string_view naYin(StemBranch day) noexcept {
    return k_naingfiveelement[std::size_t(day.cyclePosition() / 2)];
}

} // namespace almanac::dayfacts
