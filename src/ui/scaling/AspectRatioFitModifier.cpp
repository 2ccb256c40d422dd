/*
 * Refits the rectangle when a setting changes, when the component is enabled or when a layout pass
 * asks for it. All three lead to UpdateRect, which does nothing while the component is inactive,
 * so a value set in that time takes effect through OnEnable.
 */
#include "ui/scaling/AspectRatioFitModifier.h"

#include "ui/widgets/SetPropertyUtility.h"

namespace TarvanicStudios::UI {

void AspectRatioFitModifier::SetAspectMode(AspectMode mode) {
    if (SetPropertyUtility::SetStruct(m_Mode, mode)) SetDirty();
}

void AspectRatioFitModifier::SetAspectRatio(float ratio) {
    if (SetPropertyUtility::SetStruct(m_AspectRatio, ratio)) SetDirty();
}

void AspectRatioFitModifier::SetParentControls(ParentControls controls) {
    if (SetPropertyUtility::SetStruct(m_ParentControls, controls)) SetDirty();
}

void AspectRatioFitModifier::OnEnable() {
    CanvasBehaviour::OnEnable();
    UpdateRect();
}

void AspectRatioFitModifier::UpdateRect() {
    if (!IsActiveAndEnabled() || !HasUsableRatio()) return;
    const bool fitsToParent = m_Mode == Mode::FitInParent || m_Mode == Mode::EnvelopeParent;
    // The base class is named because this class's own SetLayout calls UpdateRect, and the two
    // would call each other without end.
    if (!fitsToParent) return AspectRatioFitter::SetLayout(Kiln::Axis::Horizontal);

    Kiln::Vector2 beyondParent = SizeBeyondParent();
    // Zero means no difference from the parent on that axis: {200, 0} becomes {0, 0} when the
    // parent controls the width.
    if (m_ParentControls == ParentControls::Width) beyondParent.x = 0;
    if (m_ParentControls == ParentControls::Height) beyondParent.y = 0;
    CenterOnParent(beyondParent);
}

}  // namespace TarvanicStudios::UI
