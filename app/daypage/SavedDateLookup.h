#pragma once

#include "core/LocalDateTime.h"

// Whether a day is among the saved dates, as the day page's save control asks.
class SavedDateLookup {
public:
    virtual ~SavedDateLookup() = default;
    // True when some saved date has the same year, month and day.
    virtual bool Checkfavourite(LocalDateTime day) const = 0;
};
