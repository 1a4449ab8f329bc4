#pragma once

#include <span>
#include <string>
#include <string_view>

namespace termsource {

// A C++ source that names each term for the translator, in context "Term",
// as QT_TRANSLATE_NOOP("Term", "…") in the order given. lupdate reads it; it
// is not compiled into anything.
std::string termSource(std::span<const std::string_view> terms);

} // namespace termsource
