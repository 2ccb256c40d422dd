#pragma once

#include <cstdint>

namespace Kiln {

/// Sums up what the cameras would show that lives in plain fields, beyond what the setters mark: every enabled
/// camera's view, the light, the surroundings and their global values, the quality and the screen. Two frames with
/// the same sum and no redraw asked for between them look the same.
uint64_t SceneDigest();

}  // namespace Kiln
