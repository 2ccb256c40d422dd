/*
 * Mails a file, or captures the screen and either offers the picture to the share sheet or saves
 * it. The screenshot share is a chain of routines over several frames: lock the app, capture, put
 * up a popup, then hand over or store m_ImageData. The ends of that chain, the popup's auto-close
 * among them, meet in FinishedScreenSharingProcessMobile, which unlocks the app. Until then
 * m_IsSharing keeps a second share from starting.
 */
#include "designfiles/sharing/NativeSharingController.h"

#include "designfiles/store/ExportTrophyToFile.h"
#include "editor/strings/SharingLangStrings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "foundation/time/UniversalDateTime.h"
#include "presentation/capture/ScreenShotManager.h"
#include "settings/CustomSettings.h"
#include "settings/shell/ApplicationUtilities.h"
#include "ui/popups/MissingHelperNotice.h"
#include "ui/popups/PanelSharingCameraBlocker.h"

namespace Tarvanic::Orivale::IO {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Features::ApplicationUtilities::ApplicationRemoveUnusedAssets;
namespace Strings = ::Orivale::LangaugeStrings::SharingLangStrings;

void NativeSharingController::OnCreate() {
    m_ScreenShotManager = Kiln::FindComponent<ScreenShotManager>();
}

// Otherwise a blocker put up by an unfinished capture or mail would stay on screen.
void NativeSharingController::OnDisable() {
    DestroyUIBlocker();
}

void NativeSharingController::ShareFileViaMail(const std::string& path) {
    // Read before the blocker goes up, so that a failed read can simply return.
    auto bytes = Kiln::Files::Read(path);
    if (!bytes) return Kiln::Log::Error("NativeSharingController_ShareFileViaMail: {}", bytes.Reason());
    CreateUIBlocker();
    const Kiln::Attachment file{std::filesystem::path{path}.filename(), "application/octet-stream", std::move(*bytes)};
    Kiln::Sharing::Compose({Strings::mailFileSubject, Strings::mailFileBody, file},
                           [self = Kiln::Ref{this}](Kiln::ShareResult result) {
                               // The answer may come after this component is gone, so the blocker
                               // is reached only through the checked reference. The notice below
                               // needs no component and is shown either way.
                               if (self) self->DestroyUIBlocker();
                               if (result == Kiln::ShareResult::Unavailable)
                                   UI::ShowMissingHelper(UI::HelperProgram::Mail);
                           });
}

void NativeSharingController::StartScreenshotSharingProcess() {
    if (m_IsSharing) return;
    const Kiln::Vector2 pointer = Kiln::Input::PointerPosition();
    // The pointer is taken now because the routine uses it some frames later, and y is flipped: on
    // a screen 1080 high, 200 becomes 880.
    StartRoutine(ScreenshotSharingProcess({pointer.x, Kiln::Screen::Size().y - pointer.y}));
}

Kiln::Routine NativeSharingController::ScreenshotSharingProcess(Kiln::Vector2 anchor) {
    m_IsSharing = true;
    CustomSettings::LockdownAppInteraction(true);
    CreateUIBlocker();
    co_await Kiln::NextFrame{};

    m_ScreenShotManager->SocialMediaModeSetUp();
    co_await TakeEndOfFrameScreenshot();
    // Restored and unblocked before the picture is checked, so that a failed capture leaves
    // neither the photo set-up nor the blocker behind.
    m_ScreenShotManager->SocialMediaModeRestore();
    DestroyUIBlocker();
    if (m_ImageData.empty()) {
        Kiln::Log::Error("NativeSharingController_ScreenshotSharingProcess: Screenshot Image Data is Null");
        co_return FinishedScreenSharingProcessMobile();
    }

    // Comes after the capture, so that the popup is not in the picture.
    co_await ShowSharingBlocker();
    // A device without a share sheet keeps the picture as a file, as a desktop does, rather than lose it unseen.
    if (Kiln::Device::Current().IsMobile() && Kiln::Sharing::HasSheet()) co_return ShowShareSheet(anchor);
    co_await SaveScreenshotAndFinish();
}

Kiln::Routine NativeSharingController::SaveScreenshotAndFinish() {
    SaveScreenshotToFile();
    // Leaves the status readable for a second, since finishing closes the popup that shows it.
    co_await Kiln::Seconds{1};
    FinishedScreenSharingProcessMobile();
}

Kiln::Routine NativeSharingController::TakeEndOfFrameScreenshot() {
    co_await Kiln::EndOfFrame{};
    m_ImageData = Kiln::ImageCodec::EncodePng(Kiln::Graphics::ReadScreen());
}

Kiln::Routine NativeSharingController::ShowSharingBlocker() {
    m_PanelSharingPopupBlocker =
        Kiln::Instantiate(m_SharingBlockerBlueprint).GetComponent<UI::PanelSharingCameraBlocker>();
    m_PanelSharingPopupBlocker->SetupAutoCloseFunction([this] { OnAutoCloseFunction(); });
    // Waits one second at most for the popup to show, and stops early if it is gone, since an
    // auto-close between frames clears the reference.
    const double deadline = Kiln::Time::Real() + 1;
    while (m_PanelSharingPopupBlocker && !m_PanelSharingPopupBlocker->IsPopupShown() && Kiln::Time::Real() < deadline)
        co_await Kiln::NextFrame{};
}

void NativeSharingController::SaveScreenshotToFile() {
    const std::string name = "ShareScreenshot_" +
                             TarvanicStudios::Core::Formatting::UniversalDateTime::GetTimeStamp_YMD_HMS_Frame() +
                             ".png";
    const std::string path = Kiln::Paths::PersistentData() / "Screenshots" / name;
    const Kiln::Status written = ExportTrophyToFile::WriteFile(path, m_ImageData);
    // Must follow the write, because it empties m_ImageData.
    ReleaseMemory();
    if (m_PanelSharingPopupBlocker)
        m_PanelSharingPopupBlocker->ShowStatus(written ? "Saved in your Screenshots folder"
                                                       : "Unable to save the picture");
}

void NativeSharingController::ShowShareSheet(Kiln::Vector2 anchor) {
    // The sheet keeps a copy of its own, so that one which never answers holds none of ours.
    const Kiln::ShareSheet sheet{Strings::shareMessage(),
                                 {"OrivaleTrophy.png", "image/png", std::exchange(m_ImageData, {})},
                                 m_excludedOptions,
                                 anchor};
    // The picture has already moved into the sheet, so what counts here is the freeing of unused
    // assets.
    ReleaseMemory();
    Kiln::Sharing::Show(sheet, [self = Kiln::Ref{this}](Kiln::ShareResult) {
        if (self) self->FinishedScreenSharingProcessMobile();
    });
}

void NativeSharingController::OnAutoCloseFunction() {
    Kiln::Log::Warning("NativeSharingController - SetupAutoCloseFunction: Sharing did not return!");
    FinishedScreenSharingProcessMobile();
}

void NativeSharingController::FinishedScreenSharingProcessMobile() {
    // The sheet's answer and the auto-close can both arrive for one share; the first clears the
    // flag and the other returns here.
    if (!std::exchange(m_IsSharing, false)) return;
    CustomSettings::LockdownAppInteraction(false);
    // The reference is emptied before the popup is told to close, so nothing that runs during the
    // closing finds it here again.
    if (m_PanelSharingPopupBlocker) std::exchange(m_PanelSharingPopupBlocker, nullptr)->ClosePopup();
}

void NativeSharingController::ReleaseMemory() {
    // Swapping in an empty vector gives back the buffer, which clear() would keep, and does so
    // before the assets are freed.
    std::exchange(m_ImageData, {});
    ApplicationRemoveUnusedAssets::ForceFreeMemory();
}

void NativeSharingController::CreateUIBlocker() {
    // Mail and screenshot use the same blocker, and a second request keeps the one that is already
    // up.
    if (!m_UIBlockerCanvasSceneObject) m_UIBlockerCanvasSceneObject = Kiln::Instantiate(m_UIBlockerCanvasBlueprint);
}

void NativeSharingController::DestroyUIBlocker() {
    if (m_UIBlockerCanvasSceneObject) Kiln::Destroy(*std::exchange(m_UIBlockerCanvasSceneObject, nullptr));
}

}  // namespace Tarvanic::Orivale::IO
