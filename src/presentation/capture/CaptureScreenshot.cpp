/*
 * Runs a capture as two nested routines: the outer one locks interaction and names the file, the
 * inner one stages the scene and takes the picture. Each undoes its own change through a scope
 * guard, which also runs when the routine is destroyed halfway.
 */
#include "presentation/capture/CaptureScreenshot.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "foundation/ScopeExit.h"
#include "presentation/capture/ScreenShotManager.h"
#include "presentation/capture/ScreenshotFunctions.h"
#include "settings/CustomSettings.h"

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
namespace ScreenshotFunctions = TarvanicStudios::Features::Screenshots::ScreenshotFunctions;

void CaptureScreenshot::OnCreate() {
    m_ScreenShotManager = Kiln::FindComponent<ScreenShotManager>();
}

Kiln::Routine CaptureScreenshot::ScreenCaptureLocalLoop(std::function<void()> callbackComplete, int supersize,
                                                        std::string filename) {
    {
        CustomSettings::LockdownAppInteraction(true);
        const ScopeExit unlock{[] { CustomSettings::LockdownAppInteraction(false); }};

        const std::string folder = Kiln::Paths::PersistentData().string() + m_ScreenshotDirectory;
        // The name is given without its extension: "a" becomes "a.png" in the folder.
        const std::string file = fmt::format("{}/{}.png", folder, filename.empty() ? m_ScreenshotFileName : filename);
        Kiln::Log::Info("CaptureScreenshot: ScreenCaptureLocalLoop: {}", file);
        ScreenshotFunctions::PrepareFolder(folder);
        co_await CaptureStaged(file, supersize);
        co_await Kiln::NextFrame{};
    }
    // Runs after the block has closed, so interaction is already unlocked. A stopped routine never
    // gets here.
    if (callbackComplete) callbackComplete();
}

Kiln::Routine CaptureScreenshot::CaptureStaged(std::string file, int supersize) {
    m_ScreenShotManager->SocialMediaModeSetUp();
    // Holds the manager itself rather than `this`, and checks it again when the guard runs.
    const ScopeExit restore{[manager = m_ScreenShotManager] {
        if (manager && manager->IsActiveAndEnabled()) manager->SocialMediaModeRestore();  // not in a dying scene
    }};
    co_await Kiln::NextFrame{};
    // The set-up asked this for its own frame; the capture happens one frame later.
    Kiln::Graphics::KeepFrameOffScreen();
    ScreenshotFunctions::CaptureScreenToFile(file, supersize);
    // Leaving the routine restores the scene, so this wait keeps it staged for the rest of the
    // capture's frame.
    co_await Kiln::NextFrame{};
}
