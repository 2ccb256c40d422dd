#include "engine/platform/Memory.h"

#include <malloc.h>

namespace Kiln::Memory {

Usage Measure() {
    const struct mallinfo2 info = mallinfo2();
    return {static_cast<std::int64_t>(info.arena), static_cast<std::int64_t>(info.uordblks),
            static_cast<std::int64_t>(info.hblkhd)};
}

void Trim() {
    malloc_trim(0);
}

}  // namespace Kiln::Memory
