/*
 * Gives the listed panels one inset for both sides, worked out on the first frame and again
 * whenever the cached safe area changes. OnCreate must have found the controller and the canvas by
 * then, since both are used without a test.
 */
#include "submission/wizard/widgets/SubmissionSafeArea.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "ui/layout/UISafeAreaController.h"

namespace Orivale::Submission {
namespace {

void SetSideOffsets(Kiln::RectTransform& rect, float left, float right) {
    rect.SetOffsets({left, rect.OffsetMin().y}, {right, rect.OffsetMax().y});
}

void PlaceBorder(Kiln::RectTransform* border, bool isShown, float left, float right) {
    if (!border) return;
    border->Object().SetActive(isShown);
    SetSideOffsets(*border, left, right);
}

}  // namespace

void SubmissionSafeArea::OnCreate() {
    m_UISafeAreaController = Kiln::FindComponent<Tarvanic::Orivale::UI::Layout::UISafeAreaController>();
    // The first panel supplies the canvas, so the list must not be empty: `at` throws if it is.
    m_CanvasDefault = m_SafeAreaRectforms.at(0)->Object().GetComponentInParent<Kiln::Canvas>();
}

void SubmissionSafeArea::OnUpdate() {
    if (m_UISafeAreaController->CachedSafePixelArea() != m_lastSafePixelArea) SetPanelSafeAreas();
}

void SubmissionSafeArea::SetPanelSafeAreas() {
    const Kiln::Rect safe = m_lastSafePixelArea = m_UISafeAreaController->CachedSafePixelArea();
    const Kiln::Vector2 screen = Kiln::Screen::Size();
    // Half of the width beyond the limit: at a limit of 2, a 2400 by 1000 screen gives 200. A
    // narrower screen gives a negative number, which the maximum below discards.
    const float border = (screen.x - wideScreenRatioLimit * screen.y) / 2;
    const float inset = std::max({0.0F, border, safe.x, screen.x - safe.XMax()}) / m_CanvasDefault->ScaleFactor();

    for (const auto& panel : m_SafeAreaRectforms) SetSideOffsets(*panel, inset, -inset);
    PlaceBorder(wideScreenBorderLeft, inset != 0, 0, inset);
    PlaceBorder(wideScreenBorderRight, inset != 0, -inset, screen.x);
}

}  // namespace Orivale::Submission
