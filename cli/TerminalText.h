#pragma once

#include <string>
#include <string_view>

// Text from outside (an argument, a line of a file) made safe to show in a
// one-line complaint on a terminal.
//
//   TerminalText::escaped("a\nb")        // a\x0ab
//   TerminalText::quoted("2024-02-1a")    // "2024-02-1a"
//   TerminalText::quoted(100000 x "9")   // "9999…" (100000 bytes)
namespace TerminalText {

// `text` with every byte that is not part of printable UTF-8 written as
// \xNN: the C0 and C1 control characters, DEL, and every byte of a sequence
// that is not valid UTF-8 (a stray continuation byte, an overlong form, a
// surrogate, a code point above U+10FFFF, a sequence cut short).
std::string escaped(std::string_view text);

// `text` escaped and in double quotes; past maxShown characters it is cut,
// marked with "…" and followed by its length in bytes.
std::string quoted(std::string_view text);

inline constexpr std::size_t maxShown = 40;

} // namespace TerminalText
