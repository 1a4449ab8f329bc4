#include "DateArgument.h"

#include "TerminalText.h"
#include "core/CalendarDomain.h"

#include <optional>

namespace {

// The number written by the `width` digits at `pos`, or nullopt.
std::optional<int> digits(std::string_view s, std::size_t pos, std::size_t width) {
    int n = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

} // namespace

std::variant<LocalDateTime, std::string> DateArgument::parse(std::string_view text, bool dateOnly) {
    const std::string quoted = TerminalText::quoted(text);
    const std::string malformed =
        "malformed date " + quoted +
        (dateOnly ? ": expected YYYY-MM-DD"
                  : ": expected YYYY-MM-DD, optionally with THH:MM or THH:MM:SS");
    const bool shapeOk =
        text.size() == 10 || (!dateOnly && (text.size() == 16 || text.size() == 19));
    if (!shapeOk || text[4] != '-' || text[7] != '-' ||
        (text.size() > 10 && (text[10] != 'T' || text[13] != ':')) ||
        (text.size() == 19 && text[16] != ':'))
        return malformed;

    const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const auto h = text.size() > 10 ? digits(text, 11, 2) : 0;
    const auto mi = text.size() > 10 ? digits(text, 14, 2) : 0;
    const auto s = text.size() > 16 ? digits(text, 17, 2) : 0;
    if (!y || !mo || !d || !h || !mi || !s)
        return malformed;
    if (!LocalDateTime::isValidCivil(*y, *mo, *d, *h, *mi, *s))
        return "no such date or time " + quoted;

    const auto t = LocalDateTime::fromCivil(*y, *mo, *d, *h, *mi, *s);
    if (!almanac::CalendarDomain::contains(t))
        return "date " + quoted + " is outside 1900-01-01 ... 2100-12-31";
    return t;
}
