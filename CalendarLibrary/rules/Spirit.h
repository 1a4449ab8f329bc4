#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace almanac {

// The almanac's spirits, in the declaration order of GoodBadCalculator's name
// fields, with the text each field holds. bigtime is one text naming three
// spirits; the screens split lists at spaces, so it shows as three words.
enum class Spirit : std::uint8_t {
    skygood,
    skygoodjoin,
    skyrelease,
    skywish,
    skywitch,
    skyhappy,
    skyhorse,
    runninghorse,
    monthgood,
    monthgoodjoin,
    monthbless,
    timegood,
    fourchairman,
    benefitafter,
    continuelife,
    threejoin,
    sixjoin,
    peopleday,
    resolvegod,
    wongday,
    motherwarehouse,
    fiverich,
    skywarehouse,
    robbad,
    diasterbad,
    monthsharp,
    monthprison,
    monthbreak,
    monthhate,
    monthhai,
    monthfui,
    skydog,
    skyofficer,
    yearbreak,
    upsock,
    fourdepart,
    fourend,
    fourfai,
    gtd,
    twotwo,
    monthprevent,
    bigtime,
    threelady,
    normaldeathgod,
    normaldeathgas,
    travelaccident,
    fivetomb,
    soilhome,
    soilword,
    earthpocket,
    boringface,
    nineempty,
    fouruse,
    fourpoor,
    fiveweak,
};

inline constexpr std::size_t k_spirit_count = 55;

inline constexpr std::array<std::string_view, k_spirit_count> k_spirit_texts = {
    "天德", "天德合",         "天赦",   "天願", "天巫", "天喜", "天馬", "驛馬", "月德", "月德合",
    "月恩", "時德",           "四相",   "益後", "續世", "三合", "六合", "民日", "解神", "王日",
    "母倉", "五富",           "天倉",   "劫煞", "災煞", "月煞", "月刑", "月破", "月厭", "月害",
    "月晦", "天狗",           "天吏",   "歲破", "上朔", "四離", "四絕", "四廢", "往亡", "二分二至",
    "歸忌", "大時 大敗 咸池", "三娘煞", "死神", "死氣", "遊禍", "五墓", "土府", "土符", "地囊",
    "厭對", "九空",           "四耗",   "四窮", "五虛",
};

static_assert(std::size_t(Spirit::fiveweak) + 1 == k_spirit_count);

// A set of spirits: bit i for Spirit(i).
using SpiritSet = std::uint64_t;
static_assert(k_spirit_count <= 64);

constexpr SpiritSet bitOf(Spirit s) noexcept {
    return SpiritSet{1} << unsigned(s);
}

constexpr std::string_view spiritText(Spirit s) noexcept {
    return k_spirit_texts[std::size_t(s)];
}

// The spirit a rule table names by its text; "大時" stands for bigtime.
constexpr Spirit spiritNamed(std::string_view text) {
    if (text == "大時")
        return Spirit::bigtime;
    for (std::size_t i = 0; i < k_spirit_count; ++i)
        if (k_spirit_texts[i] == text)
            return Spirit(i);
    throw "no spirit of that name";
}

} // namespace almanac
