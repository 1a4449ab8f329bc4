#include "CalendarEvent.h"

#include <cstdio>

std::string CalendarEvent::uidFor(LocalDateTime day, std::string_view kind) {
    char date[40];
    std::snprintf(date, sizeof date, "%04d%02d%02d", day.year(), day.month(), day.day());
    return std::string(date) + '-' + std::string(kind) + "@almanac.lumora";
}
