#include "core/CalendarDomain.h"

#include <gtest/gtest.h>

namespace {

LocalDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return LocalDateTime::fromCivil(y, mo, d, h, mi, s);
}

TEST(CalendarDomain, HoldsEveryMomentOfItsFirstAndLastDayAndNothingBeyond) {
    struct Case {
        LocalDateTime t;
        bool inside;
    };
    const Case cases[] = {
        {at(1899, 12, 31, 23, 59, 59), false},
        {at(1900, 1, 1), true},
        {at(2100, 12, 31, 23, 59, 59), true},
        {at(2101, 1, 1), false},
        {LocalDateTime(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(almanac::CalendarDomain::contains(c.t), c.inside) << c.t.toIsoString();
}

} // namespace
