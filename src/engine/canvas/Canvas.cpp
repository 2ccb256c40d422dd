/*
 * Ties a canvas to the frame: enabling or disabling it updates the list in `CanvasSystem`, and a
 * camera set on it draws it through the `Rendered` event. Its scale comes from the scaler on its
 * topmost rectangle.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Redraw.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Kiln {

float Canvas::ScaleFactor() const {
    const RectTransform* root = &Frame();
    while (root->Parent()) root = root->Parent();
    const CanvasScaler* scaler = root->FindParts().scaler;
    const float factor = scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
    // `RectTransform::Size` divides by this, so a zero, negative, infinite or NaN factor becomes
    // 1.
    return std::isfinite(factor) && factor > 0 ? factor : 1;
}

Camera* Canvas::DrawingCamera() const {
    return m_DrawingCamera;
}

void Canvas::SetDrawingCamera(Camera* camera) {
    // Even for the same camera, so that the canvas is not subscribed twice.
    if (m_DrawingCamera) m_DrawingCamera->Rendered.Unsubscribe(*this);
    if (m_DrawingCamera != camera) {
        RequestRedraw();
        RequestRepaint();
    }
    m_DrawingCamera = camera;
    if (camera)
        camera->Rendered.Subscribe(*this,
                                   [this] { CanvasSystem::Render(*this, m_DrawingCamera->m_Target.Get().get()); });
}

void Canvas::OnEnable() {
    CanvasBehaviour::OnEnable();
    CanvasSystem::Add(*this);
}

void Canvas::OnDisable() {
    CanvasBehaviour::OnDisable();
    CanvasSystem::Remove(*this);
}

float CanvasScaler::ScaleFactor() const {
    if (m_Mode == Mode::ConstantPixelSize) return m_ScaleFactor;
    if (m_Mode == Mode::ConstantPhysicalSize) return Screen::Dpi() / m_UnitsPerInch;
    const Vector2 ratio = Screen::Size() / m_ReferenceResolution;
    if (m_Match == Match::Expand) return std::min(ratio.x, ratio.y);
    if (m_Match == Match::Shrink) return std::max(ratio.x, ratio.y);
    // A weighted geometric mean: 1600 by 900 over 800 by 600 gives ratios 2 and 1.5, so 2 at match
    // 0, 1.5 at 1 and about 1.73 at 0.5.
    return std::pow(ratio.x, 1 - m_MatchWidthOrHeight) * std::pow(ratio.y, m_MatchWidthOrHeight);
}

}  // namespace Kiln
