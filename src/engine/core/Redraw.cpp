#include "engine/core/Redraw.h"

#include <algorithm>

#include "engine/core/Static.h"

namespace Kiln {
namespace {

// Starts at 1 so that a frame loop that has drawn nothing (version 0) always draws its first frame.
Static<uint64_t> s_Version{1};
Static<double> s_DrawUntil{-1.0};

}  // namespace

void RequestRedraw() {
    ++*s_Version;
}

namespace Redraw {

uint64_t Version() {
    return *s_Version;
}

void KeepDrawingUntil(double untilSeconds) {
    *s_DrawUntil = std::max(*s_DrawUntil, untilSeconds);
}

bool Pending(uint64_t drawnVersion, double nowSeconds) {
    return drawnVersion != *s_Version || nowSeconds <= *s_DrawUntil;
}

}  // namespace Redraw
}  // namespace Kiln
