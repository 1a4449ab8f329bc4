#include "SolarTermTable.h"

#include "EngineFixture.h"

namespace {

using SolarTermTableTest = EngineFixture;

TEST_F(SolarTermTableTest, ReadsLinesByTheLoaderRules) {
    struct Case {
        const char* what;
        std::string text;
        const char* key;
        const char* instant;
    };
    const Case cases[] = {
        {"second 60 is 0, no carry", "2\t2024\t2\t4\t16\t27\t60", "2024_2", "2024-02-04T16:27:00"},
        {"carriage return", "2\t2024\t2\t4\t16\t27\t5\r\n", "2024_2", "2024-02-04T16:27:05"},
        {"blank and space lines", "\n   \n\t\n2\t2024\t2\t4\t16\t27\t0\n \r\n", "2024_2",
         "2024-02-04T16:27:00"},
        {"fields past seven ignored", "2\t2024\t2\t4\t16\t27\t0\tx\t\t", "2024_2",
         "2024-02-04T16:27:00"},
        {"later line replaces", "2\t2024\t2\t4\t16\t27\t0\n2\t2024\t2\t5\t1\t2\t3", "2024_2",
         "2024-02-05T01:02:03"},
        {"sign and spaces parsed", "2\t2024\t+2\t 4 \t-0\t27 \t0", "2024_2", "2024-02-04T00:27:00"},
        {"year text kept as written", "2\t+2024\t2\t4\t16\t27\t0", "+2024_2",
         "2024-02-04T16:27:00"},
        {"index never parsed", "x\t2024\t2\t4\t16\t27\t0", "2024_x", "2024-02-04T16:27:00"},
    };
    for (const auto& c : cases) {
        const auto map = SolarTermTable::parse(c.text, "solarterm");
        ASSERT_TRUE(map) << c.what;
        ASSERT_EQ(map->size(), 1u) << c.what;
        EXPECT_EQ(map->begin()->first, c.key) << c.what;
        EXPECT_EQ(map->begin()->second.toIsoString(), c.instant) << c.what;
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(SolarTermTableTest, EmptyTextIsAnEmptyTable) {
    const auto map = SolarTermTable::parse(" \n\r\n", "solarterm");
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->empty());
}

TEST_F(SolarTermTableTest, ABadLineFailsTheWholeLoadNamingTheLine) {
    const std::string good = line(0, 2024, 1, 6, 4, 49, 0) + "\n" + line(1, 2024, 1, 20, 22, 7, 0);
    struct Case {
        const char* what;
        const char* bad;
    };
    const Case cases[] = {
        {"six fields", "2\t2024\t2\t4\t16\t27"},
        {"one field", "2"},
        {"not a number", "2\t2024\t2\t4\t16\t27\tab"},
        {"digits and letters", "2\t2024x\t2\t4\t16\t27\t0"},
        {"empty field", "2\t2024\t\t4\t16\t27\t0"},
        {"two signs", "2\t2024\t2\t--4\t16\t27\t0"},
        {"sign alone", "2\t2024\t2\t4\t+\t27\t0"},
        {"too large for int", "2\t99999999999\t2\t4\t16\t27\t0"},
        {"29 February of a common year", "2\t2023\t2\t29\t16\t27\t0"},
        {"month 13", "2\t2024\t13\t4\t16\t27\t0"},
        {"day 0", "2\t2024\t2\t0\t16\t27\t0"},
        {"hour 24", "2\t2024\t2\t4\t24\t0\t0"},
        {"minute 60", "2\t2024\t2\t4\t16\t60\t0"},
        {"second 61", "2\t2024\t2\t4\t16\t27\t61"},
        {"negative second", "2\t2024\t2\t4\t16\t27\t-1"},
        {"year 0", "2\t0\t2\t4\t16\t27\t0"},
    };
    for (const auto& c : cases) {
        log.clear();
        // Line 4: two good lines, a blank line, then the bad one.
        const auto map = SolarTermTable::parse(good + c.bad + "\n" + good, "fixture-table");
        EXPECT_FALSE(map) << c.what;
        ASSERT_EQ(log.size(), 1u) << c.what;
        EXPECT_EQ(log[0].first, LogLevel::Error) << c.what;
        EXPECT_NE(log[0].second.find("fixture-table"), std::string::npos) << log[0].second;
        EXPECT_NE(log[0].second.find("line 4"), std::string::npos) << log[0].second;
    }
}

TEST_F(SolarTermTableTest, LoadReadsThroughTheResourceHook) {
    resources["solarterm"] = yearOfTerms(2024);
    const auto map = SolarTermTable::load("solarterm");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), 24u);
    EXPECT_EQ(map->at(SolarTermTable::key(2024, 23)).toIsoString(), "2024-12-21T12:00:00");

    EXPECT_FALSE(SolarTermTable::load("missing"));
    EXPECT_EQ(logged(LogLevel::Error, "missing"), 1);
}

TEST_F(SolarTermTableTest, IndexAnswersAsTheMapLookupsDo) {
    // Keys that no lookup text can match, a gap, and years far apart.
    const auto map = SolarTermTable::parse(yearOfTerms(1999) + line(5, 2001, 3, 20, 0, 0, 0) +
                                               "7\t+2001\t4\t5\t0\t0\t0\n"
                                               "07\t2001\t4\t5\t0\t0\t0\n"
                                               "24\t2001\t4\t5\t0\t0\t0\n" +
                                               line(0, 2100, 1, 5, 0, 0, 0),
                                           "solarterm");
    ASSERT_TRUE(map);
    const SolarTermIndex index(*map);
    for (int y = 1990; y <= 2110; ++y)
        for (int k = 0; k < SolarTermTable::termsPerYear; ++k) {
            const auto it = map->find(SolarTermTable::key(y, k));
            const LocalDateTime* found = index.find(y, k);
            ASSERT_EQ(found != nullptr, it != map->end()) << y << "_" << k;
            if (found)
                EXPECT_EQ(*found, it->second);
        }
    EXPECT_EQ(SolarTermIndex().find(2024, 0), nullptr);
}

} // namespace
