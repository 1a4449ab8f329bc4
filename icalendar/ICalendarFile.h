#pragma once

#include "CalendarEvent.h"

#include <ctime>
#include <optional>
#include <span>
#include <string>

// The text of an iCalendar file (RFC 5545) of all-day events, written with
// libical: one VEVENT per event, DTSTART and DTEND as dates (the day and the
// next), TRANSP:TRANSPARENT so the days do not show as busy, and the export's
// time as DTSTAMP. libical escapes the texts, folds lines longer than 75
// octets without splitting a UTF-8 character and ends lines in CRLF.
//
//   ICalendarFile::text(events, std::time(nullptr), error)  // "BEGIN:VCALENDAR\r\n..."
class ICalendarFile {
public:
    static constexpr const char* productId = "-//Lumora//Almanac//ZH";

    // nullopt, with libical's reason in `error`, when it cannot write them.
    static std::optional<std::string> text(std::span<const CalendarEvent> events, std::time_t stamp,
                                           std::string& error);
};
