#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/AppMode.h"

class EnvironmentManager;

namespace Kiln {
class Button;
}
namespace Orivale3D::DesignStudio::IFX {
class IFX_Interface;
class ProfilerControllerPhotostudio;
}  // namespace Orivale3D::DesignStudio::IFX
namespace Tarvanic::Orivale {
class TrophyProject;
namespace Interaction {
class FullScreenInput;
}
namespace UI {
class ButtonIconBlock;
}
}  // namespace Tarvanic::Orivale

namespace TarvanicStudios::Orivale::Behaviours {

/// Switches the "Designer" scene between the design editor and the photo studio, drives the studio's image effects
/// and runs the auto-save. Objects and blueprints that the scene leaves empty are passed over.
class AppModeController : public Kiln::Component {
public:
    using eAppMode = TarvanicStudios::Orivale::Behaviours::eAppMode;

    Kiln::Ref<Kiln::SceneObject> m_UICanvasNavigation;
    Kiln::Ref<Kiln::SceneObject> m_UICanvasPhotoStudio;
    Kiln::Ref<Kiln::SceneObject> m_UICanvasDesigner;
    Kiln::Ref<Kiln::SceneObject> m_UICanvasSocialOverlay;
    /// The first two of each list are shown in their mode only.
    std::vector<Kiln::Ref<Kiln::SceneObject>> m_NavigationDesigner;
    std::vector<Kiln::Ref<Kiln::SceneObject>> m_NavigationPhotoStudio;
    Kiln::Ref<Kiln::SceneObject> m_CornerContentDesigner;
    Kiln::Ref<Kiln::SceneObject> m_CornerContentPhotoStudio;
    Kiln::Ref<Kiln::Button> m_NativeSharingButton;
    /// Locked while a read-only design is open.
    std::vector<Kiln::Ref<Tarvanic::Orivale::UI::ButtonIconBlock>> m_LockableToolButtons;
    Kiln::Blueprint m_QuickHelp_S169;
    Kiln::Blueprint m_QuickHelp_M169;
    Kiln::Blueprint m_QuickHelp_XL43;
    /// Holds the effect controllers. It is active in the photo studio only.
    Kiln::Ref<Kiln::SceneObject> m_IFX_EffectsSceneObject;
    float m_AutoSavePeriod = 30;  ///< Seconds

    eAppMode GetAppMode() const { return m_AppMode; }
    void SetUpForDesigner();
    /// Saves a modified design first.
    void SetUpForPhotoStudio();
    /// The photo studio without any interface.
    void SetUpForWatchConstruction();

    /// Hides the interface, raises the effects' quality and suspends the auto-save, until `SetUpForRealtime`.
    void SetUpForScreenshot(bool enableEffects);
    void SetUpForRealtime();

    void DisableImageEffects();
    void RestoreImageEffects();
    void ResetEffects();

    /// The view has started to move, has come to rest, or is at rest in this frame.
    void ViewPointChanging();
    void ViewpointIsStatic();
    void ViewPointIsCurrentlyStatic();

    void ShowQuickHelp();
    void SetLockeableToolButtonsState(bool allowInteraction);
    void InvokeSaveTrophyPeriod();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    bool IsPhotostudio() const { return m_AppMode == eAppMode::Photostudio; }
    void ShowCanvases(bool visible);
    void ShowModeControls();
    void SetUpStudioStage();

    std::vector<Orivale3D::DesignStudio::IFX::IFX_Interface*> m_IFX_Effects;
    Kiln::Ref<Tarvanic::Orivale::Interaction::FullScreenInput> m_FullScreenInput;
    Kiln::Ref<EnvironmentManager> m_EnvironmentManager;
    Kiln::Ref<Tarvanic::Orivale::TrophyProject> m_TrophyProject;
    Kiln::Ref<Orivale3D::DesignStudio::IFX::ProfilerControllerPhotostudio> m_ProfilerControllerPhotostudio;
    eAppMode m_AppMode = eAppMode::Designer;
    bool m_EnableAutoSave = true;
    bool m_EffectsDisabled = false;
};

}  // namespace TarvanicStudios::Orivale::Behaviours
