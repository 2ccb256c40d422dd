#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::Interaction {

/// What a one-finger drag does.
enum class InputMode { Rotate, Translate, Zoom, Select, Magnify };

/// The user's choices about how touches steer the camera.
class InteractionManager : public Kiln::Component {
public:
    InputMode interactionMode() const { return m_InteractionMode; }
    void SetInteractionMode(InputMode mode) { m_InteractionMode = mode; }
    /// Holds the camera close to its focus point.
    bool magnifyMode() const { return m_MagnifyMode; }
    void SetMagnifyMode(bool on) { m_MagnifyMode = on; }

    static bool holdButtonActsAsToggle();
    static void SetHoldButtonActsAsToggle(bool on);
    /// The same setting for a slider: on is exactly 1.
    static float UIholdButtonActsAsToggle() { return holdButtonActsAsToggle() ? 1 : 0; }
    static void SetUIholdButtonActsAsToggle(float value) { SetHoldButtonActsAsToggle(value == 1); }

    InputMode m_InteractionMode = InputMode::Rotate;
    bool m_MagnifyMode = false;
};

}  // namespace Tarvanic::Orivale::Interaction
