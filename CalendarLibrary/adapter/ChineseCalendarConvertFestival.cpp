// The festival of the current date: by its lunar date, else by the solar
// terms of the table.
#include "adapter/ChineseCalendarConvert.h"

#include "facts/Festivals.h"

std::string_view ChineseCalendarConvert::getfestival() {
    if (const auto name =
            almanac::festivals::lunarFestival(lunar_month, lunar_day, lunar_month_num_of_day);
        !name.empty())
        return name;
    // Calendar days are compared: the time of day of the term plays no part.
    for (const almanac::festivals::TermFestival& f : almanac::festivals::k_term_festivals) {
        const LocalDateTime termDay = currentdate.addDays(f.daysBefore);
        const LocalDateTime* term = findTerm({termDay.year(), f.term});
        if (term && term->serialDay() == termDay.serialDay())
            return f.name;
    }
    return {};
}
