#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A small streaming writer of compact JSON into a string. Members come out in
// the order they are written; commas are placed by the writer.
//
//   std::string out;
//   JsonWriter json(out);
//   json.beginObject().key("day").value(1).key("word").value("初一").endObject();
//   // out == R"({"day":1,"word":"初一"})"
//
// Strings are escaped as JSON requires (quote, backslash, control
// characters); other bytes, UTF-8 included, pass through. Integers are
// written exactly, 64-bit ones too.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out)
        : out_(out) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(int number) { return value(std::int64_t(number)); }
    JsonWriter& value(bool flag);
    JsonWriter& null();

    static void appendEscaped(std::string& out, std::string_view text);

private:
    void beforeValue();

    std::string& out_;
    // One entry per open object or array: whether it has a member yet (char,
    // not bool: the bit-packed vector<bool> is slower at every value written).
    std::vector<char> hasMember_;
    bool afterKey_ = false;
};
