#include "TerminalText.h"

#include <gtest/gtest.h>

namespace {

std::string repeated(std::string_view piece, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += piece;
    return s;
}

// The cut counts characters, not bytes, and never splits one.
TEST(TerminalText, QuotedCutsAfterFortyCharacters) {
    EXPECT_EQ(TerminalText::quoted(repeated("日", 40)), "\"" + repeated("日", 40) + "\"");
    EXPECT_EQ(TerminalText::quoted(repeated("日", 41)),
              "\"" + repeated("日", 40) + "…\" (123 bytes)");
    // An escaped byte is one character of the forty.
    EXPECT_EQ(TerminalText::quoted(repeated("\n", 41)),
              "\"" + repeated("\\x0a", 40) + "…\" (41 bytes)");
    EXPECT_EQ(TerminalText::quoted(""), "\"\"");
}

TEST(TerminalText, EscapedKeepsPrintableUtf8Only) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"almanac 黃曆 \xf0\x9f\x90\x89", "almanac 黃曆 \xf0\x9f\x90\x89"}, // U+1F409
        {"tab\there", "tab\\x09here"},
        {"\xc2\x80\xc2\x9f\xc2\xa0", "\\xc2\\x80\\xc2\\x9f\xc2\xa0"}, // C1 out, U+00A0 in
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},                 // above U+10FFFF
        {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},                          // overlong
        {"\x80z", "\\x80z"},                                          // stray continuation
        {"\xe6\x97z", "\\xe6\\x97z"},                                 // cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalText::escaped(c.in), c.out) << c.out;
}

} // namespace
