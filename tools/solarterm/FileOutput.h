#pragma once

#include <string>

// Writes a generated text to a file of the source tree, for the tools' mains.
namespace solarterm {

// False, with "PROGRAM: cannot write PATH" on standard error, on failure.
bool writeFile(const char* program, const char* path, const std::string& text);

} // namespace solarterm
