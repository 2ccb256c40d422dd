/*
 * Declares the panel's link to the camera mode, with overloads that take the mode as an enum, an
 * index or an event asset.
 */
#pragma once

#include "editor/interaction/InteractionManager.h"

namespace Orivale::EnumEventAssets {
template <class Enum>
class EnumEventAsset;
}

namespace Tarvanic::Orivale::UI {
class ToolPanelGeneric;
}

namespace Tarvanic::Orivale::Interaction {

/// Binds the camera-mode panel to the `InteractionManager`.
class InteractionModeUI : public Kiln::Component {
public:
    void SetInteractionMode(InputMode mode);
    // The index is cast unchecked, so it must lie between 0 (`Rotate`) and 4 (`Magnify`).
    void SetInteractionMode(int index) { SetInteractionMode(static_cast<InputMode>(index)); }
    void SetInteractionMode(const ::Orivale::EnumEventAssets::EnumEventAsset<InputMode>& state);

    // May stay empty; the mode is then set without an icon.
    Kiln::Ref<UI::ToolPanelGeneric> m_CamControlPreview;

private:
    void OnCreate() override;
    void OnEnable() override;

    Kiln::Ref<InteractionManager> m_InteractionManager;
};

}  // namespace Tarvanic::Orivale::Interaction
