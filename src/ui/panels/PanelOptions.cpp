/*
 * Slides the options panel in and out by tweening its anchored x position. Each slide sets
 * m_IsAnimating and its completion callback clears it; requests made in between are ignored. The
 * blur comes on only once the panel has arrived and goes off once it has left, and SetBlurred
 * passes the same state on to the highlight and the mode controller.
 */
#include "ui/panels/PanelOptions.h"

#include "editor/project/AppModeController.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "presentation/effects/BlurEffect.h"
#include "presentation/stage/CameraPostRender.h"
#include "settings/CustomSettings.h"
#include "ui/layout/UISafeAreaController.h"
#include "ui/tweens/TweenAction_UIAnchorPositionAxis.h"

namespace Tarvanic::Orivale::UI {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Orivale::Behaviours::AppModeController;
using TarvanicStudios::Tweening::Ease::Equations;
using Slide = TarvanicStudios::Tweening::Ease::TweenAction_UIAnchorPositionAxis;

void PanelOptions::OnCreate() {
    // The position set in the scene is taken as the hidden one, so it must be read before the
    // first slide.
    m_DefaultAnchorPosX = Kiln::RectTransform::Of(Object()).AnchoredPosition().x;
    m_UISafeAreaController = Kiln::FindComponent<Layout::UISafeAreaController>();
}

void PanelOptions::OnFirstFrame() {
    m_PanelOptionsRef->SetActive(false);
    OpenUserSettings();
}

void PanelOptions::ShowPage(bool developer) {
    m_ScrollRectUserSettings->SetActive(!developer);
    if (m_ScrollRectDevSettings) m_ScrollRectDevSettings->SetActive(developer);
}

void PanelOptions::EnablePrimitivePanel() {
    if (m_IsAnimating || m_PanelOptionsRef->IsActiveSelf() || Kiln::Input::TouchCount() > 1) return;
    m_IsAnimating = true;
    m_PanelOptionsRef->SetActive(true);
    // Measured at opening and kept, so that the closing slide starts where this one ended even if
    // the safe area has changed since.
    m_SafeAreaOffset = m_UISafeAreaController->RightInset(Kiln::RectTransform::Of(*m_PanelOptionsRef));
    // The second number is a distance, not a destination: hidden at 400 with an inset of 40, it
    // moves by -440 and stops at -40.
    Slide::Begin(Object(), m_DefaultAnchorPosX, -(m_DefaultAnchorPosX + m_SafeAreaOffset), m_AnimDuration, 0,
                 Equations::QuadEaseInOut, [this](bool) { onCompleteIntoView(); });
}

void PanelOptions::DisableThisPanel(bool /*result*/) {
    if (m_IsAnimating || !m_PanelOptionsRef->IsActiveSelf()) return;
    m_IsAnimating = true;
    // The reverse of the opening: from -40 by 440, back to 400.
    Slide::Begin(Object(), -m_SafeAreaOffset, m_SafeAreaOffset + m_DefaultAnchorPosX, m_AnimDuration, 0,
                 Equations::QuadEaseInOut, [this](bool) { onCompleteOutOfView(); });
}

void PanelOptions::onCompleteIntoView() {
    m_IsAnimating = false;
    if (CustomSettings::Settings().User_EnableBlurForPopups) SetBlurred(true);
}

void PanelOptions::onCompleteOutOfView() {
    m_IsAnimating = false;
    m_PanelOptionsRef->SetActive(false);
    // Done without asking the setting, so a blur does not outlast the panel if the user turned the
    // setting off while it was open.
    SetBlurred(false);
}

void PanelOptions::SetBlurred(bool blurred) {
    BlurEffect* blur = BlurEffect::OfMainCamera();
    // Without a blur effect on the main camera, the highlight and the mode controller are not told
    // either.
    if (!blur) return;
    blur->SetEnabled(blurred);
    // A blurred view counts as moving, which rests the effects that the blur would hide anyway.
    if (auto* highlight = blur->GetComponent<Orivale3D::DesignStudio::IFX::CameraPostRender>())
        highlight->m_ViewpointIsChanging = blurred;
    if (auto* modes = Kiln::FindComponent<AppModeController>())
        blurred ? modes->ViewPointChanging() : modes->ViewpointIsStatic();
}

}  // namespace Tarvanic::Orivale::UI
