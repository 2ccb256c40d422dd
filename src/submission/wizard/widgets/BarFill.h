#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Kiln {
class RectTransform;
}

/// A bar that is filled from the left by moving its right anchor.
namespace Orivale::Submission::BarFill {

void Set(Kiln::RectTransform& bar, float fraction);

/// Linear, in scaled time, after `idleFrames` frames.
Kiln::Routine Tween(Kiln::Ref<Kiln::RectTransform> bar, float from, float to, float seconds, int idleFrames);

}  // namespace Orivale::Submission::BarFill
