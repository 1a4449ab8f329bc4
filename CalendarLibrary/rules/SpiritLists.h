#pragma once

#include "rules/Spirit.h"

#include <array>

// The order in which the day's good (吉神) and bad (凶神) spirits are listed.
// Every spirit is tested on its own; nothing excludes another, so a 滿 day
// lists 天巫 among the good and 天狗 among the bad.
namespace almanac::spiritlists {

using enum Spirit;

inline constexpr std::array<Spirit, 23> k_good_spirits = {
    skygood,      skygoodjoin, monthgood,       monthgoodjoin, fourchairman, skyrelease,
    timegood,     skywish,     monthbless,      skywitch,      skyhappy,     benefitafter,
    continuelife, threejoin,   sixjoin,         peopleday,     skyhorse,     runninghorse,
    resolvegod,   wongday,     motherwarehouse, fiverich,      skywarehouse,
};

inline constexpr std::array<Spirit, 32> k_bad_spirits = {
    robbad,         diasterbad,     skydog,         monthsharp,
    monthhate,      monthhai,       fourfai,        monthprison,
    skyofficer,     upsock,         yearbreak,      monthbreak,
    fourdepart,     fourend,        twotwo,         gtd,
    monthprevent,   monthfui,       bigtime,        threelady,
    normaldeathgod, normaldeathgas, travelaccident, fivetomb,
    soilhome,       earthpocket,    soilword,       nineempty,
    boringface,     fouruse,        fourpoor,       fiveweak,
};

} // namespace almanac::spiritlists
