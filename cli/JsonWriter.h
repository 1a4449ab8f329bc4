#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The writer's checks and copies of short strings, kept inline.
namespace jsonwriter_detail {

template <class Word> inline Word load(const char* from) {
    Word w;
    std::memcpy(&w, from, sizeof w);
    return w;
}
template <class Word> inline void store(char* to, Word w) {
    std::memcpy(to, &w, sizeof w);
}

// Whether one of the eight bytes of `w` may need an escape: one below
// 0x20, a quote or a backslash. Each test is the exact "some byte is
// below n" (or "is zero") bit trick, so a plain word is never taken for
// one that needs it.
constexpr bool mayNeedEscape(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
    const auto hasZero = [](std::uint64_t v) {
        return (v - ones) & ~v & highs;
    };
    const std::uint64_t below20 = (w - ones * 0x20) & ~w & highs;
    return (below20 | hasZero(w ^ (ones * '"')) | hasZero(w ^ (ones * '\\'))) != 0;
}
static_assert(!mayNeedEscape(0x2020202020202020u) && !mayNeedEscape(0xe4b880e4b88ce4b8u));
static_assert(mayNeedEscape(0x4141414141412241u) && mayNeedEscape(0x414141410a414141u) &&
              mayNeedEscape(0x5c41414141414141u) && mayNeedEscape(0x4141414141414101u));

// Whether no byte of `text` needs an escape, eight bytes at a time. A
// short text, or the tail of a long one, is read as two pieces that may
// overlap (its first and its last bytes) rather than byte by byte.
inline bool isPlain(std::string_view text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 <= n; i += 8)
            if (mayNeedEscape(load<std::uint64_t>(p + i)))
                return false;
        return !mayNeedEscape(load<std::uint64_t>(p + n - 8));
    }
    // The bytes not read are 'A', which needs no escape.
    std::uint64_t w = 0x4141414141414141u;
    if (n >= 4)
        w = load<std::uint32_t>(p) | std::uint64_t(load<std::uint32_t>(p + n - 4)) << 32;
    else if (n >= 2)
        w = (w << 32) | load<std::uint16_t>(p) |
            std::uint64_t(load<std::uint16_t>(p + n - 2)) << 16;
    else if (n == 1)
        w = (w << 8) | static_cast<unsigned char>(p[0]);
    return !mayNeedEscape(w);
}

// Copies a short run without a call to memcpy, which costs more than the
// copy itself at the few bytes of a key or a name: eight bytes at a time,
// the tail as two pieces that may overlap.
inline char* copyShort(char* to, const char* from, std::size_t n) {
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 <= n; i += 8)
            store(to + i, load<std::uint64_t>(from + i));
        store(to + n - 8, load<std::uint64_t>(from + n - 8));
    } else if (n >= 4) {
        const auto first = load<std::uint32_t>(from), last = load<std::uint32_t>(from + n - 4);
        store(to, first);
        store(to + n - 4, last);
    } else if (n >= 2) {
        const auto first = load<std::uint16_t>(from), last = load<std::uint16_t>(from + n - 2);
        store(to, first);
        store(to + n - 2, last);
    } else if (n == 1)
        *to = *from;
    return to + n;
}

} // namespace jsonwriter_detail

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
//
// The writer gathers its text in a buffer of its own and appends it to the
// string whenever a value at the outermost level is complete (and when the
// buffer fills or the writer ends), so `out` holds every whole value written
// so far. A report of many short keys and values then costs one append
// instead of one each; the short pieces are checked and copied here in the
// header, so that a key written as a literal can be checked as the program
// is built.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out)
        : out_(out) {}
    ~JsonWriter() { flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name) {
        putString(name, true);
        afterKey_ = true;
        return *this;
    }
    JsonWriter& value(std::string_view text) {
        putString(text, false);
        completed();
        return *this;
    }
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(int number) { return value(std::int64_t(number)); }
    JsonWriter& value(bool flag);
    JsonWriter& null();
    // A value written as JSON already, put in as it is.
    JsonWriter& rawValue(std::string_view json);

    static void appendEscaped(std::string& out, std::string_view text);

private:
    // The longest string copied through the buffer; a longer one, or one
    // that needs an escape, is appended to the string directly.
    static constexpr std::size_t k_inline = 256;
    static constexpr std::size_t k_capacity = 4096;

    // Whether a comma goes before the next key or value; marks the open
    // object or array as having a member.
    bool commaDue() {
        if (afterKey_) {
            afterKey_ = false;
            return false;
        }
        if (hasMember_.empty())
            return false;
        const bool due = hasMember_.back();
        hasMember_.back() = true;
        return due;
    }

    void putString(std::string_view text, bool colon) {
        const bool comma = commaDue();
        if (text.size() > k_inline || !jsonwriter_detail::isPlain(text)) {
            putEscaped(comma, text, colon);
            return;
        }
        if (used_ + text.size() + 4 > k_capacity)
            flush();
        char* p = buffer_.data() + used_;
        if (comma)
            *p++ = ',';
        *p++ = '"';
        p = jsonwriter_detail::copyShort(p, text.data(), text.size());
        *p++ = '"';
        if (colon)
            *p++ = ':';
        used_ = std::size_t(p - buffer_.data());
    }

    // A comma when due, then `piece`: a bracket, a number or a literal.
    void put(std::string_view piece);
    void putEscaped(bool comma, std::string_view text, bool colon);
    // After a value: hands the text to `out_` when no object or array is open.
    void completed() {
        if (hasMember_.empty())
            flush();
    }
    void flush() {
        out_.append(buffer_.data(), used_);
        used_ = 0;
    }

    std::string& out_;
    std::array<char, k_capacity> buffer_;
    std::size_t used_ = 0;
    // One entry per open object or array: whether it has a member yet (char,
    // not bool: the bit-packed vector<bool> is slower at every value written).
    std::vector<char> hasMember_;
    bool afterKey_ = false;
};
