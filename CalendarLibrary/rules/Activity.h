#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace almanac {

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

// The name field of each activity, by Activity: the key under which
// reports show its score. The texts themselves are ChineseCalendarConvert's
// activity names.
inline constexpr std::array<std::string_view, k_activity_count> k_activity_fields = {
    "pray",     "bless",   "school",    "work",     "ask_name",      "marriage", "moving",
    "bedding",  "release", "building",  "fixdoor",  "breakhouse",    "fishing",  "fillholes",
    "decorate", "plant",   "drillwell", "eatgrass", "openwarehouse", "trade",
};

constexpr std::string_view fieldOf(Activity a) noexcept {
    return k_activity_fields[std::size_t(a)];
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

// The search's list of activities, entry index = Activity: mostly the short
// names, but 結婚姻 for the betrothal.
inline constexpr std::array<std::string_view, k_activity_count> k_search_entries = {
    "祭祀", "祈福", "入學", "赴任", "結婚姻", "嫁娶", "遷移", "安床", "解除", "動土",
    "安門", "拆垣", "打獵", "填坑", "裝修",   "種植", "掘井", "納畜", "開倉", "開市",
};

} // namespace almanac
