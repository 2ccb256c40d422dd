/*
 * Waits on the title screen, then runs a chain of steps that ends in the next scene: delete old
 * trophy files, copy the examples, copy the shortlist, leave. The chain starts when the wait runs
 * out, when one finger touches the screen, or when an override button is pressed. Each copy starts
 * the next step from its callback, and a flag keeps a second press from starting the chain again.
 */
#include "app/startup/Loader.h"

#include "designfiles/store/SaveExampleTrophiesToGallery.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "foundation/logging/DebugXtra.h"
#include "foundation/time/TimeEx.h"
#include "settings/CustomSettings.h"
#include "settings/device/ProjectCapabilities.h"
#include "settings/shell/FreeMemoryScene.h"

namespace Tarvanic::Orivale {
namespace {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

constexpr int kPressesForDebugMode = 10;

}  // namespace

void Loader::OnFirstFrame() {
    TarvanicStudios::Features::Debugging::DebugXtra::OutputDebugXtraDefines();
    m_OverrideButtons->SetActive(false);
    StartRoutine(CheckUserInput());
}

Kiln::Routine Loader::CheckUserInput() {
    // Exactly one touch ends the loop and goes straight to the end of the wait; two touches let it
    // run on.
    while (m_Duration > 0 && Kiln::Input::TouchCount() != 1) {
        const bool asked = Kiln::Input::TouchCount() > 2 || Kiln::Input::WasKeyPressed(Kiln::Key::Tab);
        // With 1.5 seconds to wait and a limit of 0.5, the buttons can be asked for during the
        // first second. If both values are equal, the request is refused from the start.
        if (asked && m_Duration > m_InteractDuration) {
            m_OverrideButtons->SetActive(true);
            // Returns without completing, so the loader now stays until a button continues it.
            co_return;
        }
        m_Duration -= TarvanicStudios::Core::Utilities::TimeEx::UnscaledTimeDeltaClamped();
        co_await Kiln::NextFrame{};
    }
    LoaderComplete();
}

bool Loader::AcceptsPress() const {
    // The fingers that brought the buttons up must not press one by accident.
    return !m_IsComplete && (!Kiln::Device::Current().IsMobile() || Kiln::Input::TouchCount() == 1);
}

void Loader::ResetApplication() {
    if (!AcceptsPress()) return;
    CustomSettings::Instance()->ResetToDefaults();
    // Set after the reset, so that the defaults do not overwrite it.
    CustomSettings::Settings().EnableGalleryShareMode = true;
    LoaderComplete();
}

void Loader::ContinueApplication() {
    if (AcceptsPress()) LoaderComplete();
}

void Loader::SetDebugMode() {
    if (!m_OverrideButtons->IsActiveSelf()) return;
    if (++m_TriggerDebugAppMode >= kPressesForDebugMode) CustomSettings::Settings().EnableAppDebugMode = true;
}

void Loader::LoaderComplete() {
    // Set before the copying starts, so that presses made meanwhile are refused.
    m_IsComplete = true;
    m_SaveExampleTrophiesToGallery->DeleteOldTrophyFiles();
    LoaderCopyExamples();
}

void Loader::LoaderCopyExamples() {
    // The callback uses this loader, which must therefore live until the copy is done.
    m_SaveExampleTrophiesToGallery->CopyResourceExamplesToPersistent([this] { LoaderCopyShortlist(); });
}

void Loader::LoaderCopyShortlist() {
    m_SaveExampleTrophiesToGallery->CopyResourceShortlistToPersistent(LoadNextScene);
}

void Loader::LoadNextScene() {
    const auto& settings = CustomSettings::Settings();
    // A first run goes to the designer even without a last project; later runs go there if one is
    // remembered, and otherwise to the gallery.
    const bool toDesigner = settings.ProjectFirstRun || !settings.LastTrophyProjectFileName.empty();
    FreeMemoryScene::LeaveFor(toDesigner ? "Designer" : ProjectCapabilities::GetPhysicalDeviceGallerySceneName());
    ProjectCapabilities::SetDeviceTextureQualityForNextScene();
}

}  // namespace Tarvanic::Orivale
