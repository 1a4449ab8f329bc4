#include "WesternCalendarConvert.h"

#include "MainThread.h"

void WesternCalendarConvert::init() {
    initcompleted = true;
}

void WesternCalendarConvert::setDate(LocalDateTime settoDate) {
    MainThread::check();
    init();
    month = settoDate.month();
    day = settoDate.day();
}

std::string WesternCalendarConvert::getConstellationWord() {
    constexpr int lastSign = int(constellationdate.size()) - 1;
    // Before setDate (month 0) no date exists; it reads as the start of the
    // year, which falls in the last sign.
    const auto d = LocalDateTime::isValidCivil(2020, month, day)
                       ? LocalDateTime::fromCivil(2020, month, day)
                       : LocalDateTime::fromCivil(2020, 1, 1);
    constellationresult = lastSign;
    for (int i = 0; i <= lastSign; ++i)
        if (d < constellationdate[std::size_t(i)]) {
            constellationresult = i == 0 ? lastSign : i - 1;
            break;
        }
    return std::string(stringconstellationdate[std::size_t(constellationresult)]);
}

void WesternCalendarConvert::resetForTests() {
    constellationresult = 0;
    initcompleted = false;
    month = 0;
    day = 0;
}
