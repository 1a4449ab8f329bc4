#include "LocalDateTime.h"

#include <cstdio>

std::string LocalDateTime::toString() const {
    const int h = hour();
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", month(), day(), year(), h12,
                  minute(), second(), h < 12 ? "AM" : "PM");
    return buf;
}

std::string LocalDateTime::toIsoString() const {
    const Civil c = civil();
    if (ticks_ < 0 || c.y > 9999) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.y, c.m, c.d, hour(),
                      minute(), second());
        return buf;
    }
    // Written digit by digit: the CLI's JSON export formats three of these a day.
    std::string s = "0000-00-00T00:00:00";
    const auto put = [&s](std::size_t end, int v) {
        for (std::size_t i = end; v; v /= 10)
            s[--i] = char('0' + v % 10);
    };
    put(4, c.y);
    put(7, c.m);
    put(10, c.d);
    put(13, hour());
    put(16, minute());
    put(19, second());
    return s;
}
