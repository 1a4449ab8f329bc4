// solarterm: computes the solar-term table of 1899 to 2101.
//
//   solarterm                      print the table
//   solarterm TABLE NEAR_MIDNIGHT  write the table and the near-midnight list
#include "TableWriter.h"
#include "TermSolver.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool writeFile(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "solarterm: cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 1 && argc != 3) {
        std::cerr << "usage: solarterm [TABLE NEAR_MIDNIGHT]\n";
        return 2;
    }
    const auto terms = solarterm::solarTerms(solarterm::firstTableYear, solarterm::lastTableYear);
    const std::string table = solarterm::tableText(terms);
    if (argc == 1) {
        std::cout << table;
        return std::cout ? 0 : 1;
    }
    const bool ok =
        writeFile(argv[1], table) && writeFile(argv[2], solarterm::nearMidnightText(terms));
    return ok ? 0 : 1;
}
