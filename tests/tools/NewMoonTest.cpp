#include "LunarTableCheck.h"
#include "NewMoonSolver.h"
#include "NewMoonWriter.h"
#include "TableWriter.h"
#include "TimeScales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace solarterm {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class NewMoons : public testing::Test {
protected:
    static void SetUpTestSuite() {
        moons_ = new std::vector<NewMoon>(newMoons(firstTableYear, lastTableYear));
    }
    static void TearDownTestSuite() {
        delete moons_;
        moons_ = nullptr;
    }
    static std::vector<NewMoon>* moons_;
};

std::vector<NewMoon>* NewMoons::moons_ = nullptr;

TEST_F(NewMoons, CommittedFilesAreWhatTheGeneratorWrites) {
    const std::string resources = std::string(SOLARTERM_RESOURCE_DIR) + "/";
    const auto differences = lunarTableDifferences(*moons_);
    EXPECT_TRUE(readFile(resources + "newmoon") == newMoonText(*moons_))
        << "resources/newmoon is stale: build the target newmoon-table";
    EXPECT_TRUE(readFile(resources + "newmoon_near_midnight") == newMoonNearMidnightText(*moons_))
        << "resources/newmoon_near_midnight is stale: build the target newmoon-table";
    EXPECT_TRUE(readFile(resources + "lunar_table_differences") == differencesText(differences))
        << "resources/lunar_table_differences is stale: build the target newmoon-table";
    EXPECT_NE(
        readFile(SOLARTERM_DOCS_DIR "/LUNAR_MONTHS.md").find(differencesMarkdown(differences)),
        std::string::npos)
        << "docs/LUNAR_MONTHS.md lacks the table that newmoon --markdown prints";
}

bool inYears(int year, int first, int last) {
    return year >= first && year <= last;
}

// The phases of a stretch of years, as comparing the whole range would
// take the solver four times the new moons' time.
TEST(MoonPhases, CommittedFileIsWhatTheGeneratorWritesForItsYears) {
    constexpr int k_first = 2020, k_last = 2031;
    std::istringstream lines(readFile(std::string(SOLARTERM_RESOURCE_DIR) + "/moonphase"));
    std::string committed;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        int phase, year;
        f >> phase >> year;
        if (inYears(year, k_first, k_last))
            committed += line + '\n';
    }
    std::vector<PhaseInstant> computed = moonPhases(k_first, k_last);
    std::erase_if(computed, [](const PhaseInstant& p) {
        return !inYears(p.chinaTime.year(), k_first, k_last);
    });
    EXPECT_TRUE(committed == moonPhaseText(computed))
        << "resources/moonphase is stale: build the target newmoon-table";
}

// Read from the committed file over the whole range, where one phase on
// either side lets every day of the years find the phases around it.
TEST(MoonPhases, NewMoonsAreTheNewMoonListsAndPhasesFollowInOrderAQuarterMonthApart) {
    const std::string resources = std::string(SOLARTERM_RESOURCE_DIR) + "/";
    std::istringstream lines(readFile(resources + "moonphase"));
    std::string newMoonLines;
    int previousPhase = -1;
    LocalDateTime first, previous;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        int phase, y, m, d, hh, mm, ss;
        ASSERT_TRUE(f >> phase >> y >> m >> d >> hh >> mm >> ss) << line;
        ASSERT_TRUE(phase >= 0 && phase <= 3) << line;
        if (phase == 0 && inYears(y, firstTableYear, lastTableYear))
            newMoonLines += line.substr(line.find('\t') + 1) + '\n';
        const LocalDateTime at = LocalDateTime::fromCivil(y, m, d, hh, mm, ss);
        if (previousPhase >= 0) {
            EXPECT_EQ(phase, (previousPhase + 1) % 4) << line;
            // A quarter of the synodic month, 7.38 days on the mean, runs
            // from about 6.5 to 8.3 days as the Moon's speed varies.
            const double days =
                double(at.ticks() - previous.ticks()) / double(LocalDateTime::ticksPerDay);
            EXPECT_GT(days, 6.4) << line;
            EXPECT_LT(days, 8.4) << line;
        } else {
            first = at;
        }
        previousPhase = phase;
        previous = at;
    }
    EXPECT_TRUE(newMoonLines == readFile(resources + "newmoon"))
        << "the new moons of resources/moonphase differ from resources/newmoon";
    EXPECT_LT(first, LocalDateTime::fromCivil(firstTableYear, 1, 1));
    EXPECT_GE(previous, LocalDateTime::fromCivil(lastTableYear + 1, 1, 1));
}

struct PublishedNewMoon {
    int year, month, day, hour, minute; // UTC, to the minute
    const char* what;
};

// New moons of the US Naval Observatory's tables of the phases of the Moon,
// in UTC to the nearest minute. All lie where Delta T is observed (UTC from
// the leap seconds from 1972 on, UT1 before) except the last, two months
// into the extrapolation.
constexpr PublishedNewMoon k_published[] = {
    {1961, 2, 15, 8, 10, "total solar eclipse"},
    {1970, 3, 7, 17, 42, "total solar eclipse"},
    {1991, 7, 11, 19, 6, "total solar eclipse"},
    {1999, 8, 11, 11, 8, "total solar eclipse"},
    {2000, 1, 6, 18, 14, "first of 2000"},
    {2001, 6, 21, 11, 58, "total solar eclipse"},
    {2002, 12, 4, 7, 34, "total solar eclipse"},
    {2006, 3, 29, 10, 15, "total solar eclipse"},
    {2008, 8, 1, 10, 13, "total solar eclipse"},
    {2009, 7, 22, 2, 35, "total solar eclipse"},
    {2010, 7, 11, 19, 40, "total solar eclipse"},
    {2012, 5, 20, 23, 47, "annular solar eclipse"},
    {2014, 1, 1, 11, 14, "first of 2014"},
    {2015, 2, 18, 23, 47, "before the lunar new year of 2015"},
    {2016, 2, 8, 14, 39, "lunar new year 2016"},
    {2017, 1, 28, 0, 7, "lunar new year 2017"},
    {2017, 8, 21, 18, 30, "total solar eclipse"},
    {2019, 2, 4, 21, 4, "before the lunar new year of 2019"},
    {2020, 1, 24, 21, 42, "before the lunar new year of 2020"},
    {2021, 2, 11, 19, 6, "before the lunar new year of 2021"},
    {2022, 2, 1, 5, 46, "lunar new year 2022"},
    {2024, 2, 9, 22, 59, "before the lunar new year of 2024"},
    {2024, 4, 8, 18, 21, "total solar eclipse"},
    {2025, 1, 29, 12, 36, "lunar new year 2025"},
    {2026, 2, 17, 12, 1, "annular solar eclipse, Delta T extrapolated"},
};

// The published minute stands for 30 s either side; the test allows the
// minute asked for.
TEST(NewMoonSolver, AgreesWithPublishedTimesWithinAMinute) {
    constexpr std::int64_t k_china_offset = 8 * LocalDateTime::ticksPerHour;
    for (const PublishedNewMoon& p : k_published) {
        const LocalDateTime published =
            LocalDateTime::fromCivil(p.year, p.month, p.day, p.hour, p.minute)
                .addTicks(k_china_offset);
        const double guess = julianDate(p.year, p.month, p.day);
        const int lunation = int(std::lround((guess - 2451550.09766) / 29.530588861));
        const LocalDateTime computed = chinaStandardTime(newMoonInstant(lunation));
        const auto seconds = (computed.ticks() - published.ticks()) / LocalDateTime::ticksPerSecond;
        EXPECT_LE(std::abs(seconds), 60)
            << p.what << " " << p.year << ": " << computed.toIsoString() << " UTC+8";
    }
}

TEST(NewMoonSolver, FindsEveryNewMoonOfAYearASynodicMonthApartAtZeroElongation) {
    const std::vector<NewMoon> moons = newMoons(2023, 2024);
    ASSERT_EQ(moons.size(), 25u); // 12 in 2023, 13 in 2024 (two in December)
    EXPECT_EQ(moons.front().chinaTime.toIsoString(), "2023-01-22T04:53:15");
    EXPECT_EQ(moons.back().chinaTime.toIsoString(), "2024-12-31T06:26:48");
    for (std::size_t i = 0; i < moons.size(); ++i) {
        EXPECT_LT(std::abs(lunarElongation(moons[i].jdTT)), 1e-9);
        if (i == 0)
            continue;
        // The synodic month runs from about 29.27 to 29.83 days.
        const double days = moons[i].jdTT - moons[i - 1].jdTT;
        EXPECT_GT(days, 29.25) << moons[i].chinaTime.toIsoString();
        EXPECT_LT(days, 29.85) << moons[i].chinaTime.toIsoString();
    }
}

// Read from the committed list, which the first test holds to the generator.
TEST(LunarTableCheck, TableAndSkyDifferByOneDayInEachMonthListed) {
    std::istringstream lines(
        readFile(std::string(SOLARTERM_RESOURCE_DIR) + "/lunar_table_differences"));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        std::istringstream f(line);
        int y, m, d, lunarMonth, ny, nm, nd;
        f >> y >> m >> d >> lunarMonth >> ny >> nm >> nd;
        const auto days = LocalDateTime::fromCivil(ny, nm, nd).serialDay() -
                          LocalDateTime::fromCivil(y, m, d).serialDay();
        EXPECT_TRUE(days == 1 || days == -1) << line;
        EXPECT_TRUE(lunarMonth != 0 && lunarMonth >= -12 && lunarMonth <= 12) << line;
    }
    EXPECT_GT(count, 0);
}

TEST(NewMoonWriter, WritesSixFieldsAndKeepsTenMinutesEitherSideOfMidnight) {
    const std::vector<NewMoon> moons = {
        {0.0, LocalDateTime::fromCivil(2024, 2, 10, 6, 59, 11)},
        {0.0, LocalDateTime::fromCivil(2057, 9, 29, 0, 0, 10)},
        {0.0, LocalDateTime::fromCivil(2093, 4, 26, 0, 10, 1)},
        {0.0, LocalDateTime::fromCivil(2097, 8, 7, 23, 50, 0)},
    };
    EXPECT_EQ(newMoonText(moons), "2024\t2\t10\t6\t59\t11\n"
                                  "2057\t9\t29\t0\t0\t10\n"
                                  "2093\t4\t26\t0\t10\t1\n"
                                  "2097\t8\t7\t23\t50\t0\n");
    EXPECT_EQ(newMoonNearMidnightText(moons), "2057\t9\t29\t0\t0\t10\n"
                                              "2097\t8\t7\t23\t50\t0\n");
}

} // namespace
} // namespace solarterm
