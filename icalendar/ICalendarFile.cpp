#include "ICalendarFile.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace {

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

icaltimetype dateOf(LocalDateTime day) {
    icaltimetype date = icaltime_null_date();
    date.year = day.year();
    date.month = day.month();
    date.day = day.day();
    return date;
}

icalcomponent* eventOf(const CalendarEvent& event, const icaltimetype& stamp) {
    icalcomponent* e = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(e, icalproperty_new_uid(event.uid.c_str()));
    icalcomponent_add_property(e, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(e, icalproperty_new_dtstart(dateOf(event.day)));
    icalcomponent_add_property(e, icalproperty_new_dtend(dateOf(event.day.addDays(1))));
    icalcomponent_add_property(e, icalproperty_new_summary(event.summary.c_str()));
    icalcomponent_add_property(e, icalproperty_new_description(event.description.c_str()));
    icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return e;
}

} // namespace

std::optional<std::string> ICalendarFile::text(std::span<const CalendarEvent> events,
                                               std::time_t stamp, std::string& error) {
    icalerror_clear_errno();
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(productId));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    const icaltimetype utcStamp =
        icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone());
    for (const CalendarEvent& event : events)
        icalcomponent_add_component(calendar.get(), eventOf(event, utcStamp));
    char* written = icalcomponent_as_ical_string_r(calendar.get());
    if (!written || icalerrno != ICAL_NO_ERROR) {
        error = icalerror_strerror(icalerrno);
        std::free(written);
        return std::nullopt;
    }
    std::string text(written);
    std::free(written);
    return text;
}
