#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Sharing.h"
#include "engine/scene/Scene.h"

class ScreenShotManager;

namespace Tarvanic::Orivale::UI {
class PanelSharingCameraBlocker;
}

namespace Tarvanic::Orivale::IO {

/// Shares a screenshot of the photo studio (a desktop saves it as a file instead), and mails design files.
class NativeSharingController : public Kiln::Component {
public:
    /// Blocks input during the capture, and while the mail composer is up.
    Kiln::Blueprint m_UIBlockerCanvasBlueprint;
    /// A `PanelSharingCameraBlocker`, shown behind the share sheet.
    Kiln::Blueprint m_SharingBlockerBlueprint;
    std::vector<Kiln::ShareTarget> m_excludedOptions;

    /// True for the whole of a screenshot share.
    bool IsSharing() const { return m_IsSharing; }
    /// The size of the captured picture while it is ours: from the capture until it is saved or handed over.
    std::size_t HeldImageBytes() const { return m_ImageData.size(); }

    void ShareFileViaMail(const std::string& path);
    void StartScreenshotSharingProcess();
    /// Drops the captured picture and frees what no longer holds memory.
    void ReleaseMemory();

private:
    void OnCreate() override;
    void OnDisable() override;

    Kiln::Routine ScreenshotSharingProcess(Kiln::Vector2 anchor);
    Kiln::Routine TakeEndOfFrameScreenshot();
    Kiln::Routine ShowSharingBlocker();
    void SaveScreenshotToFile();
    Kiln::Routine SaveScreenshotAndFinish();
    void ShowShareSheet(Kiln::Vector2 anchor);
    void OnAutoCloseFunction();
    void FinishedScreenSharingProcessMobile();
    void CreateUIBlocker();
    void DestroyUIBlocker();

    Kiln::Ref<Kiln::SceneObject> m_UIBlockerCanvasSceneObject;
    Kiln::Ref<UI::PanelSharingCameraBlocker> m_PanelSharingPopupBlocker;
    Kiln::Ref<ScreenShotManager> m_ScreenShotManager;
    std::vector<std::uint8_t> m_ImageData;  // a PNG file
    bool m_IsSharing = false;
};

}  // namespace Tarvanic::Orivale::IO
