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
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year(), month(), day(), hour(),
                  minute(), second());
    return buf;
}
