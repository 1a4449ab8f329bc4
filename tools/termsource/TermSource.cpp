#include "TermSource.h"

namespace {

// The text as the body of a C++ string literal.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

} // namespace

std::string termsource::termSource(std::span<const std::string_view> terms) {
    std::string text =
        "// The engine's terms for lupdate, written by termsource from EngineTerms.\n"
        "// Remade by the build whenever the engine changes; do not edit.\n"
        "#include <QtGlobal>\n\n"
        "[[maybe_unused]] static const char* const k_engine_terms[] = {\n";
    for (const std::string_view term : terms)
        text += "    QT_TRANSLATE_NOOP(\"Term\", \"" + escaped(term) + "\"),\n";
    text += "};\n";
    return text;
}
