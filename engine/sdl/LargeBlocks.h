// LargeBlocks: where SDL keeps its large blocks of memory (pictures, textures of the software
// renderer, decoded files). The C library gives each such block a fresh mapping of the system's
// small pages, and every one of its pages faults in when SDL clears it: making the texture of a
// window-sized picture took 8-11 ms of a frame here, and letting a scene's textures go as long.
// Blocks of kLeast bytes and more get mappings that start on a huge page (2 MiB), backed by huge
// pages where the system gives them (a few faults a block instead of thousands), and a few freed blocks are kept to be handed
// out again as they are, so the next picture of the same size costs no fault at all.
#pragma once

#include <cstddef>

namespace engine::sdl {

namespace large_blocks {

/// Requests smaller than this go to the C library as before.
constexpr size_t kLeast = 1u << 20;
/// What the freed blocks kept for reuse may add up to.
constexpr size_t kKeptBytes = 8u << 20;

/// Makes SDL allocate through here from now on. Blocks SDL allocated before stay the C library's
/// and are freed there: a block is known by its address. Safe to call more than once.
void install();

void* allocate(size_t size);
void* allocateZeroed(size_t count, size_t size);
void* reallocate(void* block, size_t size);
void release(void* block);

/// Bytes in blocks handed out and kept for reuse (for tests).
size_t bytesInUse();
size_t bytesKept();

}  // namespace large_blocks

}  // namespace engine::sdl
