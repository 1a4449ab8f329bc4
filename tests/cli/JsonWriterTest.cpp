#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>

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

} // namespace
