#include "TableWriter.h"
#include "TermSolver.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace solarterm {
namespace {

std::string readResource(const std::string& name) {
    std::ifstream in(std::string(SOLARTERM_RESOURCE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Row {
    int index, year, month, day, hour, minute, second;
};

std::vector<Row> parse(const std::string& text) {
    // Plain decimal without leading zeros or signs; seconds 0-59.
    static const std::regex k_line(R"((0|[1-9]\d*)(\t(0|[1-9]\d*)){6})");
    std::vector<Row> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(std::regex_match(line, k_line)) << line;
        Row r{};
        std::istringstream fields(line);
        fields >> r.index >> r.year >> r.month >> r.day >> r.hour >> r.minute >> r.second;
        EXPECT_TRUE(LocalDateTime::isValidCivil(r.year, r.month, r.day, r.hour, r.minute, r.second))
            << line;
        rows.push_back(r);
    }
    return rows;
}

class SolarTermTable : public testing::Test {
protected:
    static void SetUpTestSuite() {
        terms_ = new std::vector<SolarTerm>(solarTerms(firstTableYear, lastTableYear));
    }
    static void TearDownTestSuite() {
        delete terms_;
        terms_ = nullptr;
    }
    static std::vector<SolarTerm>* terms_;
};

std::vector<SolarTerm>* SolarTermTable::terms_ = nullptr;

TEST_F(SolarTermTable, CommittedTableIsWhatTheGeneratorWrites) {
    EXPECT_TRUE(readResource("solarterm") == tableText(*terms_))
        << "resources/solarterm is stale: build the target solarterm-table";
    EXPECT_TRUE(readResource("solarterm_near_midnight") == nearMidnightText(*terms_))
        << "resources/solarterm_near_midnight is stale: build the target solarterm-table";
}

TEST_F(SolarTermTable, EveryYearHasAll24TermsInTimeOrderAndInTheirMonths) {
    const std::vector<Row> rows = parse(readResource("solarterm"));
    ASSERT_EQ(rows.size(), std::size_t(lastTableYear - firstTableYear + 1) * termsPerYear);
    LocalDateTime previous;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(r.year, firstTableYear + int(i) / termsPerYear);
        EXPECT_EQ(r.index, int(i) % termsPerYear);
        // Terms 2M - 2 and 2M - 1 fall in month M.
        EXPECT_EQ(r.month, r.index / 2 + 1) << r.year << " term " << r.index;
        const auto t = LocalDateTime::fromCivil(r.year, r.month, r.day, r.hour, r.minute, r.second);
        EXPECT_LT(previous, t) << r.year << " term " << r.index;
        previous = t;
    }
}

TEST_F(SolarTermTable, NearMidnightListHoldsTheTableLinesCloseToMidnight) {
    const std::string table = readResource("solarterm");
    const std::vector<Row> near = parse(readResource("solarterm_near_midnight"));
    ASSERT_FALSE(near.empty());
    std::istringstream lines(readResource("solarterm_near_midnight"));
    for (std::string line; std::getline(lines, line);)
        EXPECT_NE(table.find(line + '\n'), std::string::npos) << line;
    for (const Row& r : near)
        EXPECT_TRUE((r.hour == 23 && r.minute >= 58) ||
                    (r.hour == 0 && r.minute * 60 + r.second <= 120))
            << r.year << " term " << r.index;
}

// The whole pentads' table takes three times the terms' run to generate, so
// the generator is checked on both ends of the range and two years between;
// the structure below covers every line.
TEST(PentadTable, CommittedTableIsWhatTheGeneratorWritesAtBothEndsAndBetween) {
    const std::string committed = readResource("pentad");
    const std::string head = tableText(pentads(firstTableYear, firstTableYear + 2));
    const std::string tail = tableText(pentads(lastTableYear - 2, lastTableYear));
    const std::string middle = tableText(pentads(2024, 2025));
    EXPECT_EQ(committed.substr(0, head.size()), head)
        << "resources/pentad is stale: build the target solarterm-table";
    ASSERT_GE(committed.size(), tail.size());
    EXPECT_EQ(committed.substr(committed.size() - tail.size()), tail);
    EXPECT_NE(committed.find(middle), std::string::npos);
}

TEST(PentadTable, SeventyTwoAYearInTimeOrderAndEveryThirdIsItsTerm) {
    const std::vector<Row> rows = parse(readResource("pentad"));
    const std::vector<Row> terms = parse(readResource("solarterm"));
    ASSERT_EQ(rows.size(), std::size_t(lastTableYear - firstTableYear + 1) * pentadsPerYear);
    LocalDateTime previous;
    int lateLastPentads = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const int cycleYear = firstTableYear + int(i) / pentadsPerYear;
        EXPECT_EQ(r.index, int(i) % pentadsPerYear);
        // Only the last pentad, from 280 degrees, can fall in the January after.
        if (r.year != cycleYear) {
            EXPECT_TRUE(r.index == 71 && r.year == cycleYear + 1 && r.month == 1 && r.day <= 2)
                << cycleYear << " pentad " << r.index;
            ++lateLastPentads;
        }
        const auto t = LocalDateTime::fromCivil(r.year, r.month, r.day, r.hour, r.minute, r.second);
        EXPECT_LT(previous, t) << cycleYear << " pentad " << r.index;
        // About five days apart: 4.6 near perihelion, 5.4 near aphelion.
        if (i > 0)
            EXPECT_NEAR(double(t.ticks() - previous.ticks()) / double(LocalDateTime::ticksPerDay),
                        5.0, 0.5)
                << cycleYear << " pentad " << r.index;
        previous = t;
        if (r.index % 3 == 0) {
            const Row& term = terms[i / 3];
            EXPECT_TRUE(term.year == r.year && term.index == r.index / 3 && term.month == r.month &&
                        term.day == r.day && term.hour == r.hour && term.minute == r.minute &&
                        term.second == r.second)
                << cycleYear << " pentad " << r.index;
        }
    }
    EXPECT_GT(lateLastPentads, 0) << "a pentad in the January after is what the year field is for";
}

} // namespace
} // namespace solarterm
