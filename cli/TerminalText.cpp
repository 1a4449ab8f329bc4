#include "TerminalText.h"

#include <cstdint>

namespace {

// The length of the valid UTF-8 sequence at the start of `s` and its code
// point, or a length of 0 when the first byte starts none.
struct Decoded {
    std::size_t length;
    std::uint32_t codePoint;
};

Decoded decode(std::string_view s) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(s[i]);
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, lead};
    // The shortest forms only (RFC 3629): the second byte's range depends on
    // the lead, which rules out overlong forms, surrogates and code points
    // above U+10FFFF.
    std::size_t length;
    std::uint32_t cp;
    unsigned char low = 0x80, high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        cp = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        cp = lead & 0x0fu;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        cp = lead & 0x07u;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else
        return {0, 0};
    if (s.size() < length)
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byte(i);
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xbf))
            return {0, 0};
        cp = (cp << 6) | (b & 0x3fu);
    }
    return {length, cp};
}

bool isControl(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f);
}

void appendEscapedBytes(std::string& out, std::string_view bytes) {
    static constexpr char k_hex[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += k_hex[b >> 4];
        out += k_hex[b & 0xf];
    }
}

// Escapes at most `limit` characters of `text` onto `out` and returns how
// many bytes of `text` they took; an escaped byte counts as one character.
std::size_t appendEscaped(std::string& out, std::string_view text, std::size_t limit) {
    std::size_t pos = 0;
    for (std::size_t shown = 0; pos < text.size() && shown < limit; ++shown) {
        const Decoded d = decode(text.substr(pos));
        if (d.length == 0) {
            appendEscapedBytes(out, text.substr(pos, 1));
            ++pos;
            continue;
        }
        if (isControl(d.codePoint))
            appendEscapedBytes(out, text.substr(pos, d.length));
        else
            out.append(text.substr(pos, d.length));
        pos += d.length;
    }
    return pos;
}

} // namespace

std::string TerminalText::escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text, text.size());
    return out;
}

std::string TerminalText::quoted(std::string_view text) {
    std::string out(1, '"');
    const std::size_t used = appendEscaped(out, text, maxShown);
    if (used == text.size())
        return out += '"';
    return out + "…\" (" + std::to_string(text.size()) + " bytes)";
}
