#include "engine/sdl/LargeBlocks.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace engine::sdl::large_blocks {

namespace {

constexpr size_t kSmallPage = 4096;

struct Block {
    void* start = nullptr;
    size_t bytes = 0;  // mapped, whole small pages
};

// SDL's memory functions are process-wide and take no context, so what they hand out is too:
// the one place of the program that keeps state outside the session. Never destroyed, as SDL
// may free a block after static destruction began.
struct State {
    std::mutex lock;
    std::vector<Block> used;
    std::vector<Block> kept;  // freed, oldest first
};

State& state() {
    static State* s = new State;
    return *s;
}

// The part past the last whole huge page has small pages: nothing is mapped that is not used.
size_t roundUp(size_t size) { return (size + kSmallPage - 1) / kSmallPage * kSmallPage; }

#if defined(__linux__)
constexpr size_t kHugePage = 2u << 20;

// A mapping of `bytes` starting on a huge page, asked to be backed by huge pages.
void* mapAligned(size_t bytes) {
    const size_t asked = bytes + kHugePage;
    void* raw = mmap(nullptr, asked, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto at = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t start = (at + kHugePage - 1) / kHugePage * kHugePage;
    if (start > at) munmap(raw, start - at);
    const size_t tail = at + asked - (start + bytes);
    if (tail > 0) munmap(reinterpret_cast<void*>(start + bytes), tail);
    void* block = reinterpret_cast<void*>(start);
    madvise(block, bytes, MADV_HUGEPAGE);  // a hint: small pages where the system has no huge ones
    return block;
}
void unmap(const Block& b) { munmap(b.start, b.bytes); }
#else
void* mapAligned(size_t) { return nullptr; }
void unmap(const Block&) {}
#endif

// A block of at least `size` bytes; `fresh` tells whether it is new (zero) or handed out again.
void* take(size_t size, bool& fresh) {
    fresh = false;
    if (size < kLeast || size > (SIZE_MAX >> 1)) return std::malloc(size);
    const size_t bytes = roundUp(size);
    State& s = state();
    {
        std::lock_guard<std::mutex> hold(s.lock);
        auto same = std::find_if(s.kept.begin(), s.kept.end(), [bytes](const Block& b) { return b.bytes == bytes; });
        if (same != s.kept.end()) {
            const Block b = *same;
            s.kept.erase(same);
            s.used.push_back(b);
            return b.start;
        }
    }
    void* start = mapAligned(bytes);
    if (start == nullptr) return std::malloc(size);
    fresh = true;
    std::lock_guard<std::mutex> hold(s.lock);
    s.used.push_back({start, bytes});
    return start;
}

// The block handed out at `start`, taken off the list; nothing when it is the C library's.
bool takeOff(State& s, void* start, Block& found) {
    auto it = std::find_if(s.used.begin(), s.used.end(), [start](const Block& b) { return b.start == start; });
    if (it == s.used.end()) return false;
    found = *it;
    *it = s.used.back();
    s.used.pop_back();
    return true;
}

size_t keptBytes(const State& s) {
    size_t n = 0;
    for (const Block& b : s.kept) n += b.bytes;
    return n;
}

}  // namespace

void install() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release);
#endif
}

void* allocate(size_t size) {
    bool fresh = false;
    return take(size, fresh);
}

void* allocateZeroed(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    const size_t total = count * size;
    if (total < kLeast) return std::calloc(count, size);
    bool fresh = false;
    void* block = take(total, fresh);
    if (block != nullptr && !fresh) std::memset(block, 0, total);
    return block;
}

void* reallocate(void* block, size_t size) {
    if (block == nullptr) return allocate(size);
    State& s = state();
    Block old;
    {
        std::lock_guard<std::mutex> hold(s.lock);
        auto it = std::find_if(s.used.begin(), s.used.end(), [block](const Block& b) { return b.start == block; });
        if (it != s.used.end()) {
            if (size <= it->bytes && size >= kLeast) return block;
            old = *it;
        }
    }
    if (old.start == nullptr) {
#if defined(__linux__)
        if (size >= kLeast) {
            // Grown out of the C library's block into one of these.
            void* grown = allocate(size);
            if (grown == nullptr) return nullptr;
            std::memcpy(grown, block, std::min(size, malloc_usable_size(block)));
            std::free(block);
            return grown;
        }
#endif
        return std::realloc(block, size);
    }
    void* moved = allocate(size);
    if (moved == nullptr) return nullptr;
    std::memcpy(moved, block, std::min(size, old.bytes));
    release(block);
    return moved;
}

void release(void* block) {
    if (block == nullptr) return;
    State& s = state();
    std::vector<Block> unmapped;
    {
        std::lock_guard<std::mutex> hold(s.lock);
        Block b;
        if (!takeOff(s, block, b)) {
            std::free(block);
            return;
        }
        s.kept.push_back(b);
        // The oldest kept blocks go back to the system once they add up to too much.
        size_t kept = keptBytes(s);
        while (kept > kKeptBytes && !s.kept.empty()) {
            kept -= s.kept.front().bytes;
            unmapped.push_back(s.kept.front());
            s.kept.erase(s.kept.begin());
        }
    }
    for (const Block& b : unmapped) unmap(b);
}

size_t bytesInUse() {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    size_t n = 0;
    for (const Block& b : s.used) n += b.bytes;
    return n;
}

size_t bytesKept() {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    return keptBytes(s);
}

}  // namespace engine::sdl::large_blocks
