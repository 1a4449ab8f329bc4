#include "core/MainThread.h"

#include <atomic>
#include <cassert>
#include <thread>

namespace {
const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<std::size_t> strays{0};
} // namespace

void almanac::MainThread::check() {
    if (std::this_thread::get_id() == mainThread)
        return;
    strays.fetch_add(1, std::memory_order_relaxed);
    assert(!"almanac state used off the main thread");
}

std::size_t almanac::MainThread::strayUses() {
    return strays.load(std::memory_order_relaxed);
}
