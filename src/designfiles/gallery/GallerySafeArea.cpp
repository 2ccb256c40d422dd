/*
 * Polls the cached safe pixel area each frame and, when it changes, moves the left and right edges
 * of two sets of rectangles, leaving their vertical offsets alone.
 */
#include "designfiles/gallery/GallerySafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "ui/layout/UISafeAreaController.h"

namespace Tarvanic::Orivale::Gallery {
namespace {

void InsetSides(Kiln::RectTransform& rect, float inset) {
    rect.SetOffsets({inset, rect.OffsetMin().y}, {-inset, rect.OffsetMax().y});
}

}  // namespace

void GallerySafeArea::OnCreate() {
    m_UISafeAreaController = Kiln::FindComponent<UI::Layout::UISafeAreaController>();
    m_CanvasDefault = m_SafeAreaRectforms.at(0)->Object().GetComponentInParent<Kiln::Canvas>();
}

void GallerySafeArea::OnUpdate() {
    if (m_lastSafePixelArea == m_UISafeAreaController->CachedSafePixelArea()) return;
    m_lastSafePixelArea = m_UISafeAreaController->CachedSafePixelArea();
    SetPanelSafeAreas();
}

void GallerySafeArea::SetPanelSafeAreas() {
    const Kiln::Rect& area = m_UISafeAreaController->CachedSafePixelArea();
    // The wider of the two sides counts for both, so the pages stay centred.
    const float sideInset = std::max(area.x, Kiln::Screen::Size().x - area.XMax());
    // Pixels become canvas units here: 300 pixels at a scale of 2 give 150, while 60 give 30 and
    // the minimum of 72 wins.
    const float margin = std::max(kMinimumMargin, sideInset / m_CanvasDefault->ScaleFactor());
    for (Kiln::RectTransform* frame : m_SafeAreaRectforms) InsetSides(*frame, margin);
    for (Kiln::RectTransform* view : m_ScrollViewRectforms) InsetSides(*view, margin - kMinimumMargin);
}

}  // namespace Tarvanic::Orivale::Gallery
