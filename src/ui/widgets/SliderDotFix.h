/*
 * Copies the handle's screen position when a layout completes and whenever UpdateOnValue is
 * called.
 */
#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Tarvanic::Orivale::UI {

/// Keeps its object on a slider's handle.
class SliderDotFix : public Kiln::CanvasBehaviour, public Kiln::LayoutController {
public:
    void UpdateOnValue() const { Frame().SetScreenPosition(m_SliderHandle->ScreenPosition()); }

    // Nothing is set per axis; the handle's place is read in LayoutComplete.
    void SetLayout(Kiln::Axis) override {}
    void LayoutComplete() override { UpdateOnValue(); }

    Kiln::Ref<Kiln::RectTransform> m_SliderHandle;
};

}  // namespace Tarvanic::Orivale::UI
