#pragma once

#include "core/LocalDateTime.h"

#include <string>
#include <string_view>

// One all-day event of an exported calendar: the day, what it is about, and
// a UID that names the day and the question it answers, so that importing a
// second export of the same days updates the events instead of adding them
// again.
//
//   CalendarEvent::uidFor(LocalDateTime::fromCivil(2024, 2, 10), "suitable-marriage")
//   // "20240210-suitable-marriage@almanac.lumora"
struct CalendarEvent {
    LocalDateTime day; // its time of day is ignored
    std::string uid;
    std::string summary;
    std::string description;

    // `kind` is plain ASCII, such as "saved" or "unsuitable-trade"; the day
    // and the kind alone make the UID, whatever the language of the texts.
    static std::string uidFor(LocalDateTime day, std::string_view kind);
};
