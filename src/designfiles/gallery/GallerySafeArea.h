#pragma once

#include <vector>

#include "engine/canvas/Canvas.h"

namespace Tarvanic::Orivale::UI::Layout {
class UISafeAreaController;
}

namespace Tarvanic::Orivale::Gallery {

/// Keeps the side margins of the gallery's pages clear of the screen's cut-outs.
class GallerySafeArea : public Kiln::Component {
public:
    /// In canvas units.
    static constexpr float kMinimumMargin = 72;

    void SetPanelSafeAreas();

    /// These are inset by the whole margin; there is at least one.
    std::vector<Kiln::Ref<Kiln::RectTransform>> m_SafeAreaRectforms;
    /// These hold the minimum margin themselves, and are inset only by what the safe area needs beyond it.
    std::vector<Kiln::Ref<Kiln::RectTransform>> m_ScrollViewRectforms;

private:
    void OnCreate() override;
    void OnFirstFrame() override { SetPanelSafeAreas(); }
    void OnUpdate() override;

    Kiln::Ref<Kiln::Canvas> m_CanvasDefault;
    Kiln::Ref<UI::Layout::UISafeAreaController> m_UISafeAreaController;
    Kiln::Rect m_lastSafePixelArea;
};

}  // namespace Tarvanic::Orivale::Gallery
