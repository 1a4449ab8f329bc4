#pragma once

#include <QString>

#include "core/LocalDateTime.h"

#include <cstdint>

// One saved date as the save file keeps it: the local date-time as a Windows
// file time (100-ns intervals since 1601-01-01 00:00 UTC, through the
// device's time-zone rules for that date), and a description that new
// records leave empty and loaded ones keep as they were.
struct Favourite {
    std::int64_t date_time = 0;
    QString description;

    static Favourite fromLocalDateTime(LocalDateTime local);
    // The saved instant in the device's local time now; after a change of
    // time zone it may fall on a neighbouring day.
    LocalDateTime toLocalDateTime() const;

    friend bool operator==(const Favourite&, const Favourite&) = default;
};
