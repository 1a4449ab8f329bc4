#pragma once

#include "LocalDateTime.h"

#include <QString>

// The app's culture, "en-us": how dates read wherever the app writes one.
class AppCulture {
public:
    // The general form M/d/yyyy h:mm:ss AM|PM, the year in four digits and
    // the rest without leading zeros: "2/4/2024 4:27:00 PM", and for the zero
    // date of a missing solar term "1/1/0001 12:00:00 AM".
    static QString generalDateTime(LocalDateTime t);
};
