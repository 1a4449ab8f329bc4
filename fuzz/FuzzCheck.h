#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A property that must hold for every input. Unlike assert it stays on in
// Release builds, where the fuzz targets run, and it names the property.
#define FUZZ_CHECK(condition, what)                                                                \
    ((condition) ? void(0) : fuzzcheck::fail(what, #condition, __FILE__, __LINE__))

namespace fuzzcheck {

[[noreturn]] inline void fail(const char* what, const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: %s (%s)\n", file, line, what, condition);
    std::abort();
}

// The input as a command line: arguments end at each NUL byte, as they do in
// the real argv, so no argument can hold one.
inline std::vector<std::string> arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(std::move(current));
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    if (size > 0 && data[size - 1] != 0)
        args.push_back(std::move(current));
    return args;
}

} // namespace fuzzcheck
