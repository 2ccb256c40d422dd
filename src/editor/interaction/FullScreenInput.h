#pragma once

#include <optional>

#include "engine/scene/Component.h"

class SelectedPrimitiveManager;

namespace Kiln {
class LongPressGesture;
class TapGesture;
class TransformGesture;
}  // namespace Kiln

namespace Tarvanic::Orivale {
class TrophyProject;
}

namespace TarvanicStudios::Orivale::AtomBehaviours {
class PlaceDefaultPrimitive;
}

namespace Tarvanic::Orivale::Interaction {

class CameraController;
class InteractionManager;

/// Turns the gestures on the 3D view into camera motion, selection and the use of the active tool.
class FullScreenInput : public Kiln::Component {
public:
    /// Binds the taps and the long press. Drags and pinches work in either mode.
    void SetInputForDesigner();
    void SetInputForPhotostudio();

    /// Applies the active tool.
    void AddPrimitive(const Kiln::Vector2& screenPos2D);
    /// Selects the atom there and turns the camera to it.
    void SelectTappedPrimitive(const Kiln::Vector2& screenPos2D);
    /// The same, and moves in close. Unlike the others this works on a read-only design.
    void FocusOnPrimitive(const Kiln::Vector2& screenPos2D);
    void OpenContextMenu(const Kiln::Vector2& screenPos2D);

    Kiln::Ref<Kiln::TransformGesture> OneFingerTranslateGesture;
    Kiln::Ref<Kiln::TransformGesture> TwoFingerScaleGesture;
    Kiln::Ref<Kiln::TransformGesture> ThreeFingerTranslateGesture;
    Kiln::Ref<Kiln::TapGesture> OneFingerTapGesture;
    Kiln::Ref<Kiln::TapGesture> OneFingerDoubleTapGesture;
    Kiln::Ref<Kiln::TapGesture> TwoFingerTapGesture;
    Kiln::Ref<Kiln::LongPressGesture> OneFingerLongGesture;
    Kiln::Ref<Kiln::SceneObject> m_PrimitiveContextMenu;
    /// For this many seconds after a pinch, a finger that lifts late is not taken for a tap.
    float m_ZoomInteractionDelay = 0.5f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Drag(const Kiln::Vector2& delta);
    void Pinch(float deltaScale);
    bool FollowsPinch() const;
    /// Selects the atom at the position and turns the camera to it. False when there is none.
    bool SelectAndFocus(const Kiln::Vector2& screenPos2D, bool zoom);

    std::optional<double> m_ZoomInteractionTimeStamp;
    Kiln::Ref<SelectedPrimitiveManager> m_SelectedPrimitiveManager;
    Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::PlaceDefaultPrimitive> m_PlaceDefaultPrimitive;
    Kiln::Ref<InteractionManager> m_InteractionManager;
    Kiln::Ref<CameraController> m_CameraController;
    Kiln::Ref<TrophyProject> m_TrophyProject;
};

}  // namespace Tarvanic::Orivale::Interaction
