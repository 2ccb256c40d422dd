#include "engine/core/Static.h"

#include <vector>

namespace Kiln {
namespace {

struct Entry {
    void* variable;
    void (*reset)(void*);
};

std::vector<Entry>& InUse() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void Detail::RegisterStatic(void* variable, void (*reset)(void*)) {
    InUse().push_back({variable, reset});
}

void ResetStatics() {
    // A value's destructor may bring another static back to life, which then has its turn again.
    while (!InUse().empty()) {
        const Entry entry = InUse().back();
        InUse().pop_back();
        entry.reset(entry.variable);
    }
}

}  // namespace Kiln
