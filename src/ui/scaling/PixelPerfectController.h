#pragma once

#include "engine/canvas/Canvas.h"

namespace Tarvanic::Orivale::UI::Layout {

/// Switches the pixel snapping of the canvas on its object on for a few frames.
class PixelPerfectController : public Kiln::Component {
public:
    /// For at least one frame. It replaces a request that is still running.
    void PixelPerfectForFrames(int frames);
    void PixelPerfectForOneFrame() { PixelPerfectForFrames(1); }
    static void ForceUpdateCanvases();
    /// Marks `rt` as changed, and leaves it unscaled.
    void ForceRT() const;
    void DoLayoutRebuilder() const;

    Kiln::Ref<Kiln::RectTransform> rt;
    bool pixelPerfectOnEnable = true;
    bool debugToConsole = false;

private:
    void OnCreate() override { canvas = GetComponent<Kiln::Canvas>(); }
    void OnEnable() override;

    Kiln::Routine PixelPerfectRoutine(int frames);

    Kiln::Ref<Kiln::Canvas> canvas;
};

}  // namespace Tarvanic::Orivale::UI::Layout
