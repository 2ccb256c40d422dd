#pragma once

#include <cstdint>

namespace Kiln::Memory {

/// What the allocator holds, in bytes.
struct Usage {
    std::int64_t heapSize = 0;
    std::int64_t heapUsed = 0;
    std::int64_t mapped = 0;  ///< Large blocks, which lie outside the heap.
};

Usage Measure();
/// Gives freed memory back to the system.
void Trim();

}  // namespace Kiln::Memory
