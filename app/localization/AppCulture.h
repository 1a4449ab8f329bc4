#pragma once

#include "core/LocalDateTime.h"

#include <QString>

#include <array>
#include <string_view>

// The app's culture, "en-us": how dates read wherever the app writes one.
class AppCulture {
public:
    // The general form M/d/yyyy h:mm:ss AM|PM, the year in four digits and
    // the rest without leading zeros: "2/4/2024 4:27:00 PM", and for the zero
    // date of a missing solar term "1/1/0001 12:00:00 AM".
    static QString generalDateTime(LocalDateTime t);

    // The abbreviated day names, by day of week (Sunday = 0): 日 一 … 六.
    static QString dayName(int dayOfWeek);
    static std::array<QString, 7> dayNames();

private:
    static constexpr std::array<std::u16string_view, 7> k_day_names = {u"日", u"一", u"二", u"三",
                                                                       u"四", u"五", u"六"};
};
