// The double hours of the current day: the hour pillar and its fortune,
// from the state's `day` and `hour` through the rules of HourFortune.
#include "adapter/ChineseCalendarConvert.h"

#include "facts/HourFortune.h"

std::string ChineseCalendarConvert::getHourword() {
    std::string word(sky[std::size_t(hour.stem)]);
    word += earth[std::size_t(hour.branch)];
    return word;
}

std::string ChineseCalendarConvert::getHourword2(int checkhour) {
    calhour(checkhour);
    std::string word(sky[std::size_t(hour.stem)]);
    word += '\n';
    word += earth[std::size_t(hour.branch)];
    return word;
}

bool ChineseCalendarConvert::getTimeLook() {
    return almanac::HourFortune::look(day, hour);
}

bool ChineseCalendarConvert::getTimekwaippl() {
    return almanac::HourFortune::kwaippl(day, hour);
}

bool ChineseCalendarConvert::getTimeHappy() {
    return almanac::HourFortune::happy(day, hour);
}

bool ChineseCalendarConvert::getTimeNotmeet() {
    return almanac::HourFortune::notMeet(day, hour);
}

bool ChineseCalendarConvert::getTimesixtygood() {
    return almanac::HourFortune::sixtyGood(day, hour);
}

bool ChineseCalendarConvert::getTimesixtybad() {
    return almanac::HourFortune::sixtyBad(day, hour);
}

std::string ChineseCalendarConvert::getTimeResult() {
    return std::string(almanac::HourFortune::result(day, hour));
}
