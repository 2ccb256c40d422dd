#pragma once

#include "engine/canvas/controls/ScrollView.h"

namespace TarvanicStudios::UI {

/// A scroll view that keeps the pixel snapping of the canvas on its object off while it moves.
class ScrollRectCanvas : public Kiln::ScrollView, public Kiln::PressHandler {
public:
    void OnBeginDrag(Kiln::PointerEvent& event) override;
    void OnPointerDown(Kiln::PointerEvent& /*event*/) override { isClicking = true; }
    void OnPointerUp(Kiln::PointerEvent& /*event*/) override { isClicking = false; }

    /// A slower movement counts as none.
    float velocityClampLimit = 0.02F;
    bool autoSwitchPixelPerfect = true;

private:
    void OnLateUpdate() override;

    Kiln::Canvas& ScrollCanvas();
    void SetPixelPerfect(bool isOn);

    bool isClicking = false;
    Kiln::Ref<Kiln::Canvas> cachedScrollCanvas;
};

}  // namespace TarvanicStudios::UI
