/*
 * Replaces the process's global operator new and delete so that, while a HeapPeak exists, each
 * block's usable size is added on allocation and subtracted on release, and the highest running
 * total is kept. The constructor zeroes the totals, resets the engine's high-water mark and
 * records the engine's current use before counting starts. PeakBytes adds the engine's rise above
 * that starting use to the heap peak. The counters are plain globals, so measurements must not
 * overlap or run on several threads.
 */
#include "bench/HeapPeak.h"

#include <malloc.h>
#include <sqlite3.h>

#include <cstdlib>
#include <new>

namespace {

// Counted only while a HeapPeak measures; the benchmarks run on one thread.
bool counting = false;
long long current = 0;
long long peak = 0;
long long engineStart = 0;

void* Allocate(std::size_t size) {
    // A zero-byte request is turned into a one-byte one, so every successful new returns a
    // distinct non-null pointer.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    if (counting) {
        // The usable size of the block is counted, which can exceed the requested size, so the
        // figure reflects what the allocator really holds.
        current += static_cast<long long>(malloc_usable_size(p));
        if (current > peak) peak = current;
    }
    return p;
}

void Release(void* p) noexcept {
    if (!p) return;
    // Blocks allocated before counting began are subtracted here too, so current can fall below
    // zero.
    if (counting) current -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace qv::bench {

HeapPeak::HeapPeak() {
    current = 0;
    peak = 0;
    sqlite3_memory_highwater(1);
    engineStart = sqlite3_memory_used();
    counting = true;
}

HeapPeak::~HeapPeak() {
    counting = false;
}

double HeapPeak::PeakBytes() const {
    const long long engine = sqlite3_memory_highwater(0) - engineStart;
    // An engine high-water mark below the starting use counts as zero, so only growth is added.
    return static_cast<double>(peak + (engine > 0 ? engine : 0));
}

}  // namespace qv::bench
