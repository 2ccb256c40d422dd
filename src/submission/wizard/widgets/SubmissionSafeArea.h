#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Kiln {
class Canvas;
class RectTransform;
}  // namespace Kiln
namespace Tarvanic::Orivale::UI::Layout {
class UISafeAreaController;
}

namespace Orivale::Submission {

/// Insets the wizard's panels equally on both sides, clear of a notch and to no more than a wide-screen shape.
class SubmissionSafeArea : public Kiln::Component {
public:
    void SetPanelSafeAreas();

    float wideScreenRatioLimit = 16.0F / 9;
    /// Optional strips that cover the insets, each anchored at its edge of the screen.
    Kiln::Ref<Kiln::RectTransform> wideScreenBorderLeft;
    Kiln::Ref<Kiln::RectTransform> wideScreenBorderRight;
    std::vector<Kiln::Ref<Kiln::RectTransform>> m_SafeAreaRectforms;

private:
    void OnCreate() override;
    void OnFirstFrame() override { SetPanelSafeAreas(); }
    void OnUpdate() override;

    Kiln::Ref<Kiln::Canvas> m_CanvasDefault;
    Kiln::Ref<Tarvanic::Orivale::UI::Layout::UISafeAreaController> m_UISafeAreaController;
    Kiln::Rect m_lastSafePixelArea;
};

}  // namespace Orivale::Submission
