#include "adapter/WesternCalendarConvert.h"

#include "core/MainThread.h"
#include "facts/WesternSign.h"

void WesternCalendarConvert::init() {
    initcompleted = true;
}

void WesternCalendarConvert::setDate(LocalDateTime settoDate) {
    almanac::MainThread::check();
    init();
    month = settoDate.month();
    day = settoDate.day();
}

std::string WesternCalendarConvert::getConstellationWord() {
    constellationresult = almanac::westernsign::signOf(month, day);
    return std::string(almanac::westernsign::k_names[std::size_t(constellationresult)]);
}

void WesternCalendarConvert::resetForTests() {
    constellationresult = 0;
    initcompleted = false;
    month = 0;
    day = 0;
}
