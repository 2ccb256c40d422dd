/*
 * Routes gesture events to the camera, the selection and the active tool. Drags, pinches and
 * three-finger moves are bound for as long as the component is enabled, while taps and the long
 * press are bound or released by the two `SetInputFor...` methods according to the app's mode. Tap
 * handlers select the atom under the finger first and then act on that selection. A pinch leaves a
 * time stamp, which the one-finger handlers consult before they accept a tap or a long press.
 */
#include "editor/interaction/FullScreenInput.h"

#include <cmath>

#include "editor/interaction/CameraController.h"
#include "editor/interaction/InteractionManager.h"
#include "editor/project/TrophyProject.h"
#include "editor/tools/PlaceDefaultPrimitive.h"
#include "editor/tools/SelectedPrimitiveManager.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

namespace Tarvanic::Orivale::Interaction {

void FullScreenInput::OnCreate() {
    m_SelectedPrimitiveManager = Kiln::FindComponent<SelectedPrimitiveManager>();
    m_PlaceDefaultPrimitive = Kiln::FindComponent<TarvanicStudios::Orivale::AtomBehaviours::PlaceDefaultPrimitive>();
    m_InteractionManager = Kiln::FindComponent<InteractionManager>();
    m_CameraController = Kiln::FindComponent<CameraController>();
    m_TrophyProject = Kiln::FindComponent<TrophyProject>();
}

void FullScreenInput::OnEnable() {
    using Step = Kiln::TransformGesture::Step;
    OneFingerTranslateGesture->Transformed.Subscribe(*this, [this](const Step& step) { Drag(step.deltaPosition); });
    TwoFingerScaleGesture->Transformed.Subscribe(*this, [this](const Step& step) { Pinch(step.deltaScale); });
    ThreeFingerTranslateGesture->Transformed.Subscribe(
        *this, [this](const Step& step) { m_CameraController->TranslateCamera(step.deltaPosition); });
    // All three gestures report their end to the camera, whichever of them moved it.
    for (const auto& gesture : {OneFingerTranslateGesture, TwoFingerScaleGesture, ThreeFingerTranslateGesture}) {
        gesture->Completed.Subscribe(*this, [this] { m_CameraController->UserControlEnded(); });
    }
}

// Mirrors `OnEnable`; without it a second enabling would bind the handlers again and every drag
// would count twice. Taps are not touched here, since `SetInputForPhotostudio` releases them.
void FullScreenInput::OnDisable() {
    for (const auto& gesture : {OneFingerTranslateGesture, TwoFingerScaleGesture, ThreeFingerTranslateGesture}) {
        gesture->Transformed.Unsubscribe(*this);
        gesture->Completed.Unsubscribe(*this);
    }
}

void FullScreenInput::SetInputForDesigner() {
    SetInputForPhotostudio();  // or entering the designer twice would make every tap count twice
    // Wraps a handler so that it runs only if no pinch has just ended. The check is made when the
    // gesture fires, not when it is bound.
    const auto unlessAfterPinch = [this](void (FullScreenInput::*action)(const Kiln::Vector2&)) {
        return [this, action](Kiln::Vector2 position) {
            if (!FollowsPinch()) (this->*action)(position);
        };
    };
    OneFingerTapGesture->Tapped.Subscribe(*this, unlessAfterPinch(&FullScreenInput::AddPrimitive));
    OneFingerDoubleTapGesture->Tapped.Subscribe(*this, unlessAfterPinch(&FullScreenInput::SelectTappedPrimitive));
    OneFingerLongGesture->LongPressed.Subscribe(*this, unlessAfterPinch(&FullScreenInput::FocusOnPrimitive));
    TwoFingerTapGesture->Tapped.Subscribe(*this, &FullScreenInput::SelectTappedPrimitive);
}

void FullScreenInput::SetInputForPhotostudio() {
    for (const auto& tap : {OneFingerTapGesture, OneFingerDoubleTapGesture, TwoFingerTapGesture})
        tap->Tapped.Unsubscribe(*this);
    OneFingerLongGesture->LongPressed.Unsubscribe(*this);
}

void FullScreenInput::AddPrimitive(const Kiln::Vector2& screenPos2D) {
    // A read-only design takes no changes, so the tap ends here before it can touch the selection.
    if (!m_TrophyProject->IsSavable()) return;
    m_SelectedPrimitiveManager->ClearSelectedPrimitive();
    // The result is not checked: a tap that hits no atom still reaches the tool. The selection
    // lasts only for that call and is cleared again below.
    m_SelectedPrimitiveManager->SelectPrimitiveAtScreenPosition(screenPos2D);
    m_PlaceDefaultPrimitive->AddPrimitiveOrDelete(screenPos2D);
    m_SelectedPrimitiveManager->ClearSelectedPrimitive();
}

void FullScreenInput::SelectTappedPrimitive(const Kiln::Vector2& screenPos2D) {
    if (m_TrophyProject->IsSavable()) SelectAndFocus(screenPos2D, false);
}

void FullScreenInput::FocusOnPrimitive(const Kiln::Vector2& screenPos2D) {
    SelectAndFocus(screenPos2D, true);
}

void FullScreenInput::OpenContextMenu(const Kiln::Vector2& screenPos2D) {
    // The order matters: the menu opens only after an atom was found and selected, so it does not
    // appear over empty space.
    if (m_TrophyProject->IsSavable() && SelectAndFocus(screenPos2D, false) && m_PrimitiveContextMenu) {
        m_PrimitiveContextMenu->SetActive(true);
    }
}

bool FullScreenInput::SelectAndFocus(const Kiln::Vector2& screenPos2D, bool zoom) {
    // On a miss the camera stays where it is, and the caller learns of it through the result.
    if (!m_SelectedPrimitiveManager->SelectPrimitiveAtScreenPosition(screenPos2D)) return false;
    m_CameraController->AutoFocusOnPrimitive(*m_SelectedPrimitiveManager->m_SelectedPrimitive, true, zoom);
    return true;
}

void FullScreenInput::Drag(const Kiln::Vector2& delta) {
    switch (m_InteractionManager->interactionMode()) {
        case InputMode::Rotate: return m_CameraController->RotateCamera(delta);
        case InputMode::Translate: return m_CameraController->TranslateCamera(delta);
        case InputMode::Zoom: {  // rightwards or upwards moves closer
            // The longer axis decides the sign alone; the amount comes from the whole length of
            // the drag.
            const float dominant = std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y;
            // Measured in screen diagonals, so that a drag has the same effect at each resolution.
            // On a 1920 by 1080 screen the diagonal is about 2203, so a delta of (-300, 100),
            // about 316 long, gives 0.144 and a zoom of about -0.29.
            const float diagonals = glm::length(delta) / glm::length(Kiln::Screen::Size());
            return m_CameraController->ZoomCamera(2 * (dominant < 0 ? -diagonals : diagonals));
        }
        case InputMode::Select:
        case InputMode::Magnify: return;
    }
}

void FullScreenInput::Pinch(float deltaScale) {
    // Each step renews the stamp, so the delay runs from the last movement of the pinch and not
    // from its start.
    m_ZoomInteractionTimeStamp = Kiln::Time::Real();
    // A scale of 1 means no change: a step of 1.05 zooms by 0.05, one of 0.9 by -0.1.
    m_CameraController->ZoomCamera(deltaScale - 1);
}

bool FullScreenInput::FollowsPinch() const {
    // Without an earlier pinch there is no stamp and nothing is held back. With the default delay
    // of 0.5, a tap after 0.3 seconds is dropped and one after exactly 0.5 goes through.
    return m_ZoomInteractionTimeStamp && Kiln::Time::Real() - *m_ZoomInteractionTimeStamp < m_ZoomInteractionDelay;
}

}  // namespace Tarvanic::Orivale::Interaction
