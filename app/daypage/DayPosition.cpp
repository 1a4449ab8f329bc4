#include "daypage/DayPosition.h"

#include "core/CalendarDomain.h"

DayPosition DayPosition::of(LocalDateTime shown, LocalDateTime now) {
    DayPosition position;
    // The same tests as the day buttons make.
    position.hasPreviousDay = shown.date() > almanac::CalendarDomain::firstDay;
    position.hasNextDay = shown < almanac::CalendarDomain::lastDay;
    position.showsToday = shown.date() == now.date();
    position.todayInRange = almanac::CalendarDomain::contains(now);
    if (position.showsToday)
        position.currentHour = doubleHourOf(now.hour());
    return position;
}
