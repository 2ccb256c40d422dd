/*
 * Wraps the heap statistics, tuning and trimming of glibc, and advises the kernel on huge pages.
 */
#include "engine/platform/Memory.h"

#include <memory>

#include <malloc.h>
#include <sys/mman.h>

namespace Kiln::Memory {

Usage Measure() {
    const struct mallinfo2 info = mallinfo2();
    return {static_cast<std::int64_t>(info.arena), static_cast<std::int64_t>(info.uordblks),
            static_cast<std::int64_t>(info.hblkhd)};
}

void TuneAllocator() {
    mallopt(M_MMAP_THRESHOLD, 3 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

void Trim() {
    malloc_trim(0);
}

void ExpectToFill(void* block, std::size_t size) {
    constexpr std::size_t kHugePage = 2 << 20;
    // A 5 MiB block that starts 1 MiB past a boundary has its last 4 MiB advised; one without a
    // whole aligned huge page is left alone.
    if (std::align(kHugePage, kHugePage, block, size)) madvise(block, size - size % kHugePage, MADV_HUGEPAGE);
}

}  // namespace Kiln::Memory
