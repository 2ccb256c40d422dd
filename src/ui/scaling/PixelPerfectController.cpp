/*
 * Turns a canvas's pixel-perfect mode on for a few frames and then off again, on request or when
 * enabled. The remaining methods are separate ways to refresh the layout. The canvas and rt
 * references must be set before the methods that use them run.
 */
#include "ui/scaling/PixelPerfectController.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tarvanic::Orivale::UI::Layout {

void PixelPerfectController::OnEnable() {
    if (pixelPerfectOnEnable) PixelPerfectForFrames(2);
}

void PixelPerfectController::PixelPerfectForFrames(int frames) {
    // Stops an earlier run, which would otherwise switch the mode off before the new count is
    // over. The new run sets the mode again and clears it at its end.
    StopAllRoutines();
    StartRoutine(PixelPerfectRoutine(frames));
}

void PixelPerfectController::ForceUpdateCanvases() {
    Kiln::Layout::ForceUpdate();
}

// Resets the scale to 1 and marks the layout as dirty, but does not ask for a rebuild itself.
void PixelPerfectController::ForceRT() const {
    rt->Transform().SetLocalScale(Kiln::Vector3{1});
    Kiln::Layout::MarkDirty();
}

void PixelPerfectController::DoLayoutRebuilder() const {
    Kiln::Layout::Rebuild(*rt);
}

Kiln::Routine PixelPerfectController::PixelPerfectRoutine(int frames) {
    if (debugToConsole) {
        Kiln::Log::Info("PixelPerfectRoutine: {} - [{}] Enable PixelPerfect for Frames ({})", Name(),
                        Kiln::Time::FrameCount(), frames);
    }
    canvas->m_PixelPerfect = true;
    // A count of zero or less still waits one frame, so the mode is not cleared in the frame that
    // set it.
    for (int left = std::max(frames, 1); left > 0; --left) co_await Kiln::NextFrame{};
    canvas->m_PixelPerfect = false;
    if (debugToConsole) {
        Kiln::Log::Info("PixelPerfectRoutine: {} - [{}]  Disable PixelPerfect for Frames", Name(),
                        Kiln::Time::FrameCount());
    }
}

}  // namespace Tarvanic::Orivale::UI::Layout
