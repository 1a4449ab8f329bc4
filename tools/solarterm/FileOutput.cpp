#include "FileOutput.h"

#include <fstream>
#include <iostream>

namespace solarterm {

bool writeFile(const char* program, const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << program << ": cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace solarterm
