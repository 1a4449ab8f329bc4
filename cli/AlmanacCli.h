#pragma once

#include <cstdio>
#include <string>
#include <vector>

// almanac-cli without its process: runs one command line (the arguments
// after the program name), writes the report to `out` and any complaint to
// `err`, and returns the exit status: 0 done, 1 the engine or the output
// failed, 2 bad input (one line on `err`, nothing on `out`).
namespace AlmanacCli {

inline constexpr int exitOk = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;

int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

} // namespace AlmanacCli
