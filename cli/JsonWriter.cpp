#include "JsonWriter.h"

#include <charconv>

namespace {

// One look-up a byte: control characters, the quote and the backslash.
constexpr auto k_needs_escape = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[std::size_t(c)] = true;
    table['"'] = table['\\'] = true;
    return table;
}();

} // namespace

void JsonWriter::put(std::string_view piece) {
    if (used_ + piece.size() + 1 > k_capacity)
        flush();
    char* p = buffer_.data() + used_;
    if (commaDue())
        *p++ = ',';
    p = jsonwriter_detail::copyShort(p, piece.data(), piece.size());
    used_ = std::size_t(p - buffer_.data());
}

void JsonWriter::putEscaped(bool comma, std::string_view text, bool colon) {
    flush();
    if (comma)
        out_ += ',';
    appendEscaped(out_, text);
    if (colon)
        out_ += ':';
}

JsonWriter& JsonWriter::beginObject() {
    put("{");
    hasMember_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    if (used_ + 1 > k_capacity)
        flush();
    buffer_[used_++] = '}';
    hasMember_.pop_back();
    completed();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    put("[");
    hasMember_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    if (used_ + 1 > k_capacity)
        flush();
    buffer_[used_++] = ']';
    hasMember_.pop_back();
    completed();
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    put({digits, std::size_t(end - digits)});
    completed();
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    put(flag ? "true" : "false");
    completed();
    return *this;
}

JsonWriter& JsonWriter::null() {
    put("null");
    completed();
    return *this;
}

JsonWriter& JsonWriter::rawValue(std::string_view json) {
    if (json.size() > k_inline) {
        const bool comma = commaDue();
        flush();
        if (comma)
            out_ += ',';
        out_ += json;
    } else
        put(json);
    completed();
    return *this;
}

void JsonWriter::appendEscaped(std::string& out, std::string_view text) {
    static constexpr char k_hex[] = "0123456789abcdef";
    out += '"';
    // Runs of plain bytes go in whole; only the bytes between them are looked at.
    const char* it = text.data();
    const char* const end = it + text.size();
    while (true) {
        const char* const plain = it;
        while (it != end && !k_needs_escape[static_cast<unsigned char>(*it)])
            ++it;
        out.append(plain, std::size_t(it - plain));
        if (it == end)
            break;
        const char c = *it++;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += k_hex[static_cast<unsigned char>(c) >> 4];
            out += k_hex[static_cast<unsigned char>(c) & 0xf];
        }
    }
    out += '"';
}
