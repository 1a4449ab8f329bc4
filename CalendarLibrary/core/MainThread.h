#pragma once

#include <cstddef>

// The almanac's state (the engine's class-level state, the screens'
// controllers) is unguarded and belongs to the program's main thread, the
// one that ran its static initialisation. check() goes at the entry points
// of that state: a call from any other thread stops a debug build at once
// and is counted in every build, so a test can show that code running on a
// worker kept away from it.
namespace almanac::MainThread {

void check();
// Calls of check() from other threads so far.
std::size_t strayUses();

} // namespace almanac::MainThread
