#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace {

TEST(JsonWriter, NestsObjectsWithCommasInWritingOrder) {
    std::string out;
    JsonWriter json(out);
    json.beginObject().key("a").value(1).key("b").beginObject().key("c").null();
    json.key("d").value(true).endObject().key("e").value("x").endObject();
    EXPECT_EQ(out, R"({"a":1,"b":{"c":null,"d":true},"e":"x"})");
}

TEST(JsonWriter, ArraysTakeCommasBetweenElements) {
    std::string out;
    JsonWriter json(out);
    json.beginObject().key("a").beginArray().endArray().key("b").beginArray().value(1);
    json.beginObject().key("c").value("x").endObject().beginArray().value(2).endArray();
    json.endArray().endObject();
    EXPECT_EQ(out, R"({"a":[],"b":[1,{"c":"x"},[2]]})");
}

TEST(JsonWriter, EscapesStringsAndKeys) {
    struct Case {
        std::string text;
        const char* json;
    };
    const Case cases[] = {
        {"plain 初一", R"("plain 初一")"},
        {"quote \" backslash \\", R"("quote \" backslash \\")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {std::string("nul \0 unit \x1f del \x7f", 18), "\"nul \\u0000 unit \\u001f del \x7f\""},
    };
    for (const auto& c : cases) {
        std::string out;
        JsonWriter(out).value(c.text);
        EXPECT_EQ(out, c.json);
        out.clear();
        JsonWriter(out).beginObject().key(c.text).value(0).endObject();
        EXPECT_EQ(out, "{" + std::string(c.json) + ":0}");
    }
}

TEST(JsonWriter, KeepsSixtyFourBitIntegersExact) {
    std::string out;
    JsonWriter json(out);
    json.beginObject();
    json.key("max").value(std::numeric_limits<std::int64_t>::max());
    json.key("min").value(std::numeric_limits<std::int64_t>::min());
    json.key("ticks").value(std::int64_t(638426164200000001));
    json.endObject();
    EXPECT_EQ(out, R"({"max":9223372036854775807,"min":-9223372036854775808,)"
                   R"("ticks":638426164200000001})");
}

// JSON's escapes written out plainly, to check the writer's quick paths by.
std::string quotedAsJsonSays(const std::string& text) {
    std::string q = "\"";
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            q += std::string("\\") + c;
        else if (b < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", b);
            q += c == '\n' ? "\\n" : c == '\t' ? "\\t" : c == '\r' ? "\\r" : u;
        } else
            q += c;
    }
    return q + "\"";
}

// Strings are looked at eight bytes at a time and their tails in two
// overlapping pieces: a byte to escape is found at every place of every
// short length, and among the bytes of a CJK text.
TEST(JsonWriter, FindsTheByteToEscapeWhereverItStands) {
    for (const char special : {'"', '\\', '\n', '\t', '\x01', '\x1f'})
        for (std::size_t n = 1; n <= 20; ++n)
            for (std::size_t at = 0; at < n; ++at) {
                std::string text(n, 'a');
                text[at] = special;
                std::string out;
                JsonWriter(out).beginArray().value(text).value("日").endArray();
                ASSERT_EQ(out, "[" + quotedAsJsonSays(text) + ",\"日\"]") << n << " " << at;
            }
    for (std::size_t n = 0; n <= 20; ++n) {
        const std::string text = std::string(n, 'x') + "初一" + std::string(n % 3, ' ');
        std::string out;
        JsonWriter(out).value(text);
        EXPECT_EQ(out, "\"" + text + "\"");
    }
}

// Short pieces gather in the writer and long or escaped ones go to the
// string at once; either way they come out in writing order, and a whole
// value is in the string as soon as it is complete.
TEST(JsonWriter, KeepsWritingOrderAcrossLongAndEscapedStrings) {
    const std::string longText(5000, 'z');
    std::string out;
    JsonWriter json(out);
    json.beginObject().key("a").value("x").key("long").value(longText);
    json.key("esc").value("q\n").key("raw").rawValue(R"([{"p":1}])");
    json.key("n").value(7).endObject();
    EXPECT_EQ(out, R"({"a":"x","long":")" + longText + R"(","esc":"q\n","raw":[{"p":1}],"n":7})");
    json.beginArray().rawValue(std::string(300, '1')).value(false).endArray();
    EXPECT_EQ(out.substr(out.size() - 308), "[" + std::string(300, '1') + ",false]");
}

} // namespace
