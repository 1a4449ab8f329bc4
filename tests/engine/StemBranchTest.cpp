#include "core/StemBranch.h"

#include <gtest/gtest.h>

namespace {

TEST(StemBranch, CyclePositionRoundTripsAllSixty) {
    for (int k = 0; k < 60; ++k) {
        const auto p = StemBranch::fromCyclePosition(k);
        EXPECT_TRUE(p.ok());
        EXPECT_EQ(p.stem, k % 10);
        EXPECT_EQ(p.branch, k % 12);
        EXPECT_EQ(p.cyclePosition(), k);
        EXPECT_EQ(p.stepped(1).cyclePosition(), (k + 1) % 60);
    }
}

TEST(StemBranch, SteppingWrapsBothWays) {
    EXPECT_EQ(StemBranch({1, 7}).stepped(-41000), StemBranch::fromCyclePosition(11));
    EXPECT_EQ(StemBranch({1, 7}).stepped(60 * 550), StemBranch({1, 7}));
    EXPECT_FALSE(StemBranch({0, 1}).ok());
}

} // namespace
