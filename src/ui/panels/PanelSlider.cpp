/*
 * Shows a notice for a limited time. EnablePanel sizes it and slides it in, the completion starts
 * the stay timer, the timer calls DisablePanel, and the second completion hides the bar and lets
 * EnablePanel work again. m_IsAnimating and m_IsOpen together cover the whole cycle.
 */
#include "ui/panels/PanelSlider.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scene.h"
#include "ui/layout/UISafeAreaController.h"
#include "ui/tweens/TweenAction_UIAnchorPositionAxis.h"

namespace Tarvanic::Orivale::UI {

using TarvanicStudios::Tweening::Ease::Equations;
using Slide = TarvanicStudios::Tweening::Ease::TweenAction_UIAnchorPositionAxis;

namespace {

constexpr const char* kStayTimer = "DisablePanel";
constexpr float kToolButtonWidth = 160;

}  // namespace

void PanelSlider::OnCreate() {
    m_UISafeAreaController = Kiln::FindComponent<Layout::UISafeAreaController>();
    const Kiln::RectTransform& bar = Kiln::RectTransform::Of(*m_PanelReference);
    m_DefaultAnchorPosX = bar.AnchoredPosition().x;
    m_DefaultWidth = bar.SizeDelta().x;
    m_PanelReference->SetActive(false);
}

void PanelSlider::OnDisable() {
    CancelTimer(kStayTimer);
    // Resets the state at once instead of waiting for a slide to report its end; a flag left true
    // would make EnablePanel refuse from then on.
    onCompleteOutOfView();
}

void PanelSlider::EnablePanel() {
    if (m_IsAnimating || m_IsOpen) return;
    const bool scales =
        m_ToolButtonReference && m_ToolButtonReference->Object().IsActive() && m_ToolButtonReference->SizeDelta().x > 0;
    // With the default 448 by 88, a button 80 wide gives a factor of 0.5 and a bar of 224 by 44.
    const Kiln::Vector2 size = m_DefaultSize * (scales ? m_ToolButtonReference->SizeDelta().x / kToolButtonWidth : 1);
    Kiln::RectTransform::Of(Object()).SetSizeDelta(glm::floor(size));
    // The travel must clear the inset beside the safe area as well as the bar: an inset of 40, a
    // width of 224 and an AnchorMax().x of 1 give 264.
    m_DefaultWidth = m_UISafeAreaController->RightInset(*m_RootCanvasRectTransform) +
                     size.x * Kiln::RectTransform::Of(*m_PanelReference).AnchorMax().x;

    m_PanelReference->SetActive(true);
    m_IsAnimating = true;
    // Starts one travel to the right of the resting position and moves back by the same distance.
    Slide::Begin(*m_PanelReference, m_DefaultAnchorPosX + m_DefaultWidth, -m_DefaultWidth, m_AnimDuration, 0,
                 Equations::BounceEaseOut, [this](bool) { onCompleteIntoView(); });
}

void PanelSlider::DisablePanel() {
    // Cancelled first, so that a call made during the stay is not followed by a second one from
    // the timer.
    CancelTimer(kStayTimer);
    if (!m_PanelReference->IsActiveSelf()) return;
    m_IsAnimating = true;
    Slide::Begin(*m_PanelReference, m_DefaultAnchorPosX, m_DefaultWidth, m_AnimDuration, 0, Equations::BounceEaseOut,
                 [this](bool) { onCompleteOutOfView(); });
}

void PanelSlider::onCompleteIntoView() {
    m_IsAnimating = false;
    m_IsOpen = true;
    StartTimer(kStayTimer, m_PanelOpenPeriod, [this] { DisablePanel(); });
}

void PanelSlider::onCompleteOutOfView() {
    m_IsAnimating = m_IsOpen = false;
    // OnDisable also comes here, so the bar is checked before it is used.
    if (m_PanelReference) m_PanelReference->SetActive(false);
}

}  // namespace Tarvanic::Orivale::UI
