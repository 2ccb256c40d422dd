/*
 * Sizes a bar by its right anchor, either at once or step by step in a routine.
 */
#include "submission/wizard/widgets/BarFill.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"

namespace Orivale::Submission::BarFill {

void Set(Kiln::RectTransform& bar, float fraction) {
    bar.SetAnchorMax({fraction, bar.AnchorMax().y});
}

Kiln::Routine Tween(Kiln::Ref<Kiln::RectTransform> bar, float from, float to, float seconds, int idleFrames) {
    for (int frame = 0; frame < idleFrames; ++frame) co_await Kiln::NextFrame{};
    // The first step already counts one frame's time. With zero seconds the loop is skipped, and
    // the last call alone sets the bar.
    for (float elapsed = Kiln::Time::Delta(); elapsed < seconds; elapsed += Kiln::Time::Delta()) {
        Set(*bar, Kiln::Lerp(from, to, elapsed / seconds));
        co_await Kiln::NextFrame{};
    }
    Set(*bar, to);
}

}  // namespace Orivale::Submission::BarFill
