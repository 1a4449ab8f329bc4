#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The twenty activities the almanac judges, in the declaration order of
// their name fields (pray ... trade), which is also the order of the search's
// activity list.
enum class Activity : std::uint8_t {
    pray,
    bless,
    school,
    work,
    ask_name,
    marriage,
    moving,
    bedding,
    release,
    building,
    fixdoor,
    breakhouse,
    fishing,
    fillholes,
    decorate,
    plant,
    drillwell,
    eatgrass,
    openwarehouse,
    trade,
};

inline constexpr std::size_t k_activity_count = 20;
static_assert(std::size_t(Activity::trade) + 1 == k_activity_count);

struct ActivityNames {
    std::string_view field;     // the name field, e.g. "ask_name"
    std::string_view longText;  // shown in the lists; may hold several words
    std::string_view shortText; // always two characters
};

// By Activity.
inline constexpr std::array<ActivityNames, k_activity_count> k_activity_names = {{
    {"pray", "祭祀", "祭祀"},
    {"bless", "祈福 求嗣", "祈福"},
    {"school", "入學", "入學"},
    {"work", "赴任", "赴任"},
    {"ask_name", "結婚姻 納釆問名", "結婚"},
    {"marriage", "嫁娶 納婿", "嫁娶"},
    {"moving", "遷移 入宅", "遷移"},
    {"bedding", "安床", "安床"},
    {"release", "解除", "解除"},
    {"building", "興造 動土", "動土"},
    {"fixdoor", "豎柱 上樑 安門向", "安門"},
    {"breakhouse", "破屋 拆垣", "拆垣"},
    {"fishing", "打獵 抓魚", "打獵"},
    {"fillholes", "補垣 塞穴 填坑", "填坑"},
    {"decorate", "裝飾 裝修 平整", "裝修"},
    {"plant", "種植", "種植"},
    {"drillwell", "開渠 開池 掘井", "掘井"},
    {"eatgrass", "放牧 納畜", "納畜"},
    {"openwarehouse", "開倉 出貨 放債", "開倉"},
    {"trade", "開市 交易 立契", "開市"},
}};

constexpr const ActivityNames& namesOf(Activity a) noexcept {
    return k_activity_names[std::size_t(a)];
}

// The order of the suitable and unsuitable lists, which is not the
// declaration order.
inline constexpr std::array<Activity, k_activity_count> k_activity_list_order = {
    Activity::trade,     Activity::decorate,      Activity::building,  Activity::moving,
    Activity::work,      Activity::ask_name,      Activity::marriage,  Activity::pray,
    Activity::bless,     Activity::openwarehouse, Activity::fillholes, Activity::breakhouse,
    Activity::fixdoor,   Activity::bedding,       Activity::school,    Activity::plant,
    Activity::drillwell, Activity::eatgrass,      Activity::fishing,   Activity::release,
};
