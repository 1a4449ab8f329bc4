#include "core/LocalDateTime.h"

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
    std::string s(isoLength, '0');
    isoChars(s.data());
    return s;
}

void LocalDateTime::isoChars(char* out) const noexcept {
    // Written digit by digit: the CLI's JSON export formats four of these a day.
    const Civil c = civil();
    const auto put = [out](std::size_t end, std::size_t width, int v) {
        for (std::size_t i = end; i > end - width; v /= 10)
            out[--i] = char('0' + v % 10);
    };
    put(4, 4, c.y);
    out[4] = '-';
    put(7, 2, c.m);
    out[7] = '-';
    put(10, 2, c.d);
    out[10] = 'T';
    put(13, 2, hour());
    out[13] = ':';
    put(16, 2, minute());
    out[16] = ':';
    put(19, 2, second());
}
