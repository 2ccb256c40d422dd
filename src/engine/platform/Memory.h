#pragma once

#include <cstddef>
#include <cstdint>

namespace Kiln::Memory {

/// What the allocator holds, in bytes.
struct Usage {
    std::int64_t heapSize = 0;
    std::int64_t heapUsed = 0;
    std::int64_t mapped = 0;  ///< Large blocks, which lie outside the heap.
};

Usage Measure();
/// Keeps blocks as large as a screen out of the heap, where they would leave holes, and lets a frame reuse the memory
/// of the one before.
void TuneAllocator();
/// Gives freed memory back to the system.
void Trim();

/// A hint that a large block is about to be written from end to end, so that it can be given memory in larger pieces.
void ExpectToFill(void* block, std::size_t size);

}  // namespace Kiln::Memory
