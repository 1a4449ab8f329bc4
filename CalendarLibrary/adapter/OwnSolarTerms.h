#pragma once

#include "Tables.h"
#include "core/SolarTermTable.h"

#include <optional>
#include <string>

// The solar-term table each class-level calculator keeps of its own: the map
// of lookup texts its interface shows and the index its rules scan.
struct OwnSolarTerms {
    almanac::SolarTermTable::Map& map;
    almanac::SolarTermIndex& index;

    void keep(almanac::SolarTermIndex table) {
        map = table.toMap();
        index = std::move(table);
    }

    // The process's table; false while it cannot be read.
    bool takeShared() {
        const auto table = almanac::Tables::sharedSolarTerms();
        if (table)
            keep(*table);
        return table != nullptr;
    }

    // The named resource read afresh; on failure both are left empty.
    std::optional<almanac::SolarTermIndex> readOwn(const std::string& resourceName) {
        map.clear();
        index = almanac::SolarTermIndex();
        return almanac::SolarTermIndex::read(resourceName);
    }
};
