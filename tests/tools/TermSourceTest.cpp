#include "TermSource.h"

#include <gtest/gtest.h>

#include <array>

TEST(TermSourceTest, NamesEachTermInContextTermInOrder) {
    constexpr std::array<std::string_view, 2> terms = {"正月", "日值上朔 諸事不宜"};
    const std::string source = termsource::termSource(terms);
    const auto first = source.find("    QT_TRANSLATE_NOOP(\"Term\", \"正月\"),\n");
    const auto second = source.find("    QT_TRANSLATE_NOOP(\"Term\", \"日值上朔 諸事不宜\"),\n");
    ASSERT_NE(first, std::string::npos) << source;
    ASSERT_NE(second, std::string::npos) << source;
    EXPECT_LT(first, second);
}

TEST(TermSourceTest, QuotesBackslashesAndLineBreaksStayInsideTheLiteral) {
    constexpr std::array<std::string_view, 1> terms = {"a\"b\\c\nd"};
    EXPECT_NE(termsource::termSource(terms).find(R"(QT_TRANSLATE_NOOP("Term", "a\"b\\c\nd"),)"),
              std::string::npos);
}
