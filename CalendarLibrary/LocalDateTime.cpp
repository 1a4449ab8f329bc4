#include "LocalDateTime.h"

#include <cstdio>

std::string LocalDateTime::toString() const {
    const int h = hour();
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", month(), day(), year(), h12,
                  minute(), second(), h < 12 ? "AM" : "PM");
    return buf;
}

std::string LocalDateTime::toIsoString() const {
    // Written digit by digit: long reports format several of these per day,
    // and snprintf was the larger part of their cost.
    const Civil c = civil();
    std::string text = "0000-00-00T00:00:00";
    const auto put = [&text](std::size_t end, int value) {
        for (std::size_t i = end; value > 0; value /= 10)
            text[--i] = char('0' + value % 10);
    };
    put(4, c.y);
    put(7, c.m);
    put(10, c.d);
    put(13, hour());
    put(16, minute());
    put(19, second());
    return text;
}
