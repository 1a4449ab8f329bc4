#include "TableWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace solarterm {
namespace {

SolarTerm term(int index, const LocalDateTime& time) {
    return {index, time.year(), 0.0, time};
}

TEST(TableWriter, WritesSevenPlainDecimalFieldsPerLine) {
    const std::vector<SolarTerm> terms = {
        term(2, LocalDateTime::fromCivil(2024, 2, 4, 16, 27, 8)),
        term(0, LocalDateTime::fromCivil(1900, 1, 6, 0, 0, 0)),
    };
    EXPECT_EQ(tableText(terms), "2\t2024\t2\t4\t16\t27\t8\n"
                                "0\t1900\t1\t6\t0\t0\t0\n");
}

TEST(TableWriter, NearMidnightMeansWithinTwoMinutesEitherSide) {
    struct Case {
        int hour, minute, second;
        bool near;
    };
    const Case cases[] = {
        {0, 0, 0, true},   {0, 2, 0, true},    {0, 2, 1, false},  {23, 57, 59, false},
        {23, 58, 0, true}, {23, 59, 59, true}, {12, 0, 0, false},
    };
    for (const Case& c : cases) {
        const auto t = LocalDateTime::fromCivil(2021, 12, 21, c.hour, c.minute, c.second);
        EXPECT_EQ(isNearMidnight(t), c.near) << t.toIsoString();
    }
}

TEST(TableWriter, NearMidnightListKeepsOnlyThoseTermsInTheSameFormat) {
    const std::vector<SolarTerm> terms = {
        term(22, LocalDateTime::fromCivil(2021, 12, 7, 5, 57, 0)),
        term(23, LocalDateTime::fromCivil(2021, 12, 21, 23, 59, 18)),
    };
    EXPECT_EQ(nearMidnightText(terms), "23\t2021\t12\t21\t23\t59\t18\n");
}

} // namespace
} // namespace solarterm
