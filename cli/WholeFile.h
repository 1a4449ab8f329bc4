#pragma once

#include <string>

// Writes a file whole or not at all: the text goes to a temporary file beside
// it, which then replaces it, so a failed write leaves what was there.
namespace WholeFile {

// False, with the reason in `error`, when the file could not be written.
bool write(const std::string& path, const std::string& text, std::string& error);

} // namespace WholeFile
