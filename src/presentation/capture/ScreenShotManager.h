#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "presentation/effects/HBAO.h"
#include "settings/SettingsEnums.h"

class EnvironmentManager;
class SelectedPrimitiveManager;

namespace Tarvanic::Orivale::Interaction {
class CameraController;
}
namespace TarvanicStudios::Orivale::Behaviours {
class AppModeController;
}

/// Puts the "Designer" scene into the state that a capture needs, and takes it back out. Each set-up is followed by its
/// own restore, and the pairs do not nest. Every capture runs without ambient occlusion.
class ScreenShotManager : public Kiln::Component {
public:
    /// Raised by every set-up, so that developer overlays can leave the picture.
    static Kiln::Event<>& CapturePreparing();

    /// The screen as the user sees it, with the watermark in place of the interface.
    void SocialMediaModeSetUp();
    void SocialMediaModeRestore();

    /// The thumbnail of a design file.
    void SaveFileModeSetUp();
    /// With either flag the camera is left looking away from the design.
    void SaveFileModeRestore(bool isShuttingDown, bool isClosing);

    void RenderMode_SubmissionScreenshotSetup();
    void RenderMode_SubmissionScreenshotRestore();

    /// Stages one panel of the four-view composite: 0 oblique, 1 front, 2 top, 3 side.
    void SetCameraViewForThumbnails(int panel);
    void SetCameraViewPoint(float pan, float pitch, bool isoMode);

    void GenericSetupForScreenshot();
    void CacheCurrentCamera();
    /// Despite their names, these two suspend the ambient occlusion and give its refresh mode back.
    void EnableHighQualityEffects();
    void DisableHighQualityEffects();
    /// Renders the occlusion at its best instead of suspending it.
    void EnableHighQualityEffectsOld();

    static void SetSceneObjectsActiveState(std::span<const Kiln::Ref<Kiln::SceneObject>> objects, bool state);
    static void SetBehavioursEnabledState(std::span<const Kiln::Ref<Kiln::Component>> components, bool state);

    Kiln::Ref<HBAO> m_Effect_HBAO;
    /// The watermark.
    std::vector<Kiln::Ref<Kiln::SceneObject>> m_SocialMediaOverlayArray;

private:
    void OnCreate() override;

    Kiln::Ref<Tarvanic::Orivale::Interaction::CameraController> m_CameraController;
    Kiln::Ref<SelectedPrimitiveManager> m_SelectedPrimitiveManager;
    Kiln::Ref<EnvironmentManager> m_EnvironmentManager;
    Kiln::Ref<TarvanicStudios::Orivale::Behaviours::AppModeController> m_AppModeController;
    Orivale3D::DesignStudio::IFX::IFXRefreshMode m_OldHBAORefreshMode =
        Orivale3D::DesignStudio::IFX::IFXRefreshMode::Never;
    /// The occlusion's look before a thumbnail. Switching the effects off and on again for it leaves the occlusion on
    /// the preset of a view at rest, which the view given back did not always have.
    std::optional<HBAO::Look> m_OcclusionLookBeforeThumbnail;
};
