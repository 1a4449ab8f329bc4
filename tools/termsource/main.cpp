// termsource: writes the engine's terms as a C++ source for lupdate.
//
//   termsource OUTPUT
#include "TermSource.h"
#include "queries/EngineTerms.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: termsource OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << termsource::termSource(almanac::EngineTerms::all());
    out.close();
    if (!out) {
        std::cerr << "termsource: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
