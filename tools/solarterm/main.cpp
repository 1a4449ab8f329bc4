// solarterm: computes the solar-term table of 1899 to 2101.
//
//   solarterm                      print the table
//   solarterm TABLE NEAR_MIDNIGHT [PENTADS]
//                                  write the table and the near-midnight list,
//                                  and the pentads' table
//   solarterm --tt                 print index, year and TT Julian date of each
//                                  term, for checks against other ephemerides
#include "FileOutput.h"
#include "TableWriter.h"
#include "TermSolver.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const bool julianDates = argc == 2 && std::strcmp(argv[1], "--tt") == 0;
    if (argc != 1 && argc != 3 && argc != 4 && !julianDates) {
        std::cerr << "usage: solarterm [TABLE NEAR_MIDNIGHT [PENTADS] | --tt]\n";
        return 2;
    }
    const auto terms = solarterm::solarTerms(solarterm::firstTableYear, solarterm::lastTableYear);
    if (julianDates) {
        for (const auto& term : terms)
            std::printf("%d\t%d\t%.9f\n", term.index, term.year, term.jdTT);
        return 0;
    }
    const std::string table = solarterm::tableText(terms);
    if (argc == 1) {
        std::cout << table;
        return std::cout ? 0 : 1;
    }
    const bool ok =
        solarterm::writeFile("solarterm", argv[1], table) &&
        solarterm::writeFile("solarterm", argv[2], solarterm::nearMidnightText(terms)) &&
        (argc == 3 ||
         solarterm::writeFile("solarterm", argv[3],
                              solarterm::tableText(solarterm::pentads(solarterm::firstTableYear,
                                                                      solarterm::lastTableYear))));
    return ok ? 0 : 1;
}
