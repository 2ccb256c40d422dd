/*
 * Plays the building of a design as an animation: it reads atoms from an import job in batches,
 * moves the camera and captures a frame after each change. Build runs first and Admire follows on
 * the finished design; both use Orbit for the stretches in which only the camera moves. The
 * constructor changes the capture rate and the shared camera speeds, and RestoreTiming resets
 * them, either at the end of Admire or on destruction if the replay stops early.
 */
#include "designfiles/transfer/ConstructionReplay.h"

#include <algorithm>
#include <utility>

#include "designfiles/store/ExportTrophyToFile.h"
#include "designfiles/transfer/ImportJob.h"
#include "editor/atoms/AtomManager.h"
#include "editor/interaction/CameraController.h"
#include "editor/project/TrophyProject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/paths/KilnDataPaths.h"
#include "foundation/time/TimeEx.h"
#include "foundation/time/UniversalDateTime.h"
#include "presentation/capture/ScreenshotFunctions.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::IO {
namespace {

using namespace TarvanicStudios::Core;

TarvanicStudios::Features::ApplicationSettings::CustomSettingsAsset& Settings() {
    return TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings();
}

bool IsTouched() {
    return Kiln::Input::IsMouseButtonHeld() || Kiln::Input::TouchCount() > 0;
}

// Either spreads the atoms over a fixed number of steps or uses a fixed batch size. The division
// rounds down, so 1000 atoms over 300 steps give batches of 3 and 334 steps in all. 100 atoms over
// 300 steps would give 0, which is raised to 1, because ImportJob::ReadAtoms treats an empty batch
// as a failure while atoms remain.
int AtomsPerStep(int atomCount) {
    const int steps = Settings().WatchFixedFrameCount;
    const int evenShare = steps > 0 ? atomCount / steps : 0;
    return std::max(Settings().WatchUseFixedFrameCount ? evenShare : Settings().WatchPerFrameNumOfAtoms, 1);
}

std::string FrameFolder() {
    std::string name = "ExportedVideoFrames/" + Formatting::UniversalDateTime::GetTimeStamp_YMD_HM();
    const auto* project = Kiln::FindComponent<TrophyProject>();
    if (project && !project->PureTrophyFileName().empty()) name += "_" + project->PureTrophyFileName();
    return KilnSupport::KilnDataPaths::BuildPathDirectory(
        KilnSupport::eDataPathProtocol::FILE_IO, KilnSupport::eDataPathTargets::PERSISTENT_DATA_PATH, true, name);
}

}  // namespace

ConstructionReplay::ConstructionReplay(TarvanicStudios::Orivale::AtomBehaviours::AtomManager& atoms,
                                       Interaction::CameraController& camera)
    : m_AtomManager(atoms), m_Camera(camera), m_FrameFolder(FrameFolder()), m_StartTime(Kiln::Time::Real()) {
    // These are the app's shared settings, not a copy, so the change lasts until RestoreTiming.
    Settings().CameraZoomLerpSpeed = Settings().CameraPosLerpSpeed = 1;
    Kiln::Time::SetCaptureRate(Settings().WatchFixedFramerate);
    Utilities::TimeEx::LimitToFrameRate(Settings().WatchFixedFramerate);
    if (Settings().ExportWatchConstruction) ExportTrophyToFile::ValidateOrCreateDirectory(m_FrameFolder);
}

ConstructionReplay::~ConstructionReplay() {
    RestoreTiming();
}

void ConstructionReplay::RestoreTiming() {
    // Only the first call acts. The destructor therefore changes nothing after Admire has
    // finished, even if the settings have been altered since.
    if (std::exchange(m_TimingRestored, true)) return;
    Kiln::Time::SetCaptureRate(0);
    Settings().InitTimeFactors();
    Settings().CameraZoomLerpSpeed = Settings().CameraPosLerpSpeed = 4;
}

// The routine keeps a reference to `job`, which must outlive it.
Kiln::Routine ConstructionReplay::Build(ImportJob& job) {
    ShowStartView();
    m_Camera->SetAutoRotateCameraStartPoint();
    // Frame 0 is taken before the job has read anything, so the film opens without the design's
    // atoms.
    CaptureFrame();
    job.ReadHead();

    // The atom count is known only after ReadHead. It is 0 for a refused design, and the loop is
    // then skipped.
    int atomsPerStep = AtomsPerStep(job.AtomCount());
    for (bool isFirst = true; job.HasMore(); isFirst = false) {
        job.ReadAtoms(atomsPerStep);
        m_AtomManager->LoadAtomUpdateDynamicGround();
        if (isFirst) {
            ShowStartView();
        } else {
            m_Camera->AutoRotateCamera();
            FitView();
        }
        CaptureFrame();
        // The new batch size stays for the rest of the build, even after the touch ends. While the
        // touch lasts, Orbit returns at once, so the delay between batches drops out too.
        if (IsTouched()) atomsPerStep = Settings().ImportPerFrameNumOfAtoms;
        // Needed besides Orbit, which gives up no frame when the delay is 0 or the screen is
        // touched.
        co_await Kiln::NextFrame{};
        co_await Orbit(Settings().WatchPerFrameSecondsDelay, false);
    }
    // Also runs when no atom was read, since it releases the job's hold on shading.
    job.ReadAtom_End();
}

Kiln::Routine ConstructionReplay::Admire() {
    co_await Orbit(Settings().WatchPerFrameEndDelay, true);
    RestoreTiming();
    const int rate = Settings().WatchFixedFramerate;
    // The length is in whole seconds of film: 100 frames at a rate of 30 are logged as 3. A rate
    // of 0 is logged as length 0 instead of dividing by it.
    Kiln::Log::Info("Watch Construction Complete: Frames: {}  Length(s): {}  - Render Time: {}  File: {}",
                    m_FrameNumber, rate != 0 ? m_FrameNumber / rate : 0,
                    static_cast<float>(Kiln::Time::Real() - m_StartTime), m_FrameFolder);
}

// Time is taken off before each frame is captured, so 0.5 seconds at 0.25 a frame give two
// captures. Build passes false for `refits` because it fits the view itself after adding atoms.
Kiln::Routine ConstructionReplay::Orbit(float seconds, bool refits) {
    while (seconds > 0 && !IsTouched()) {
        seconds -= Kiln::Time::Delta();
        m_Camera->AutoRotateCamera();
        if (refits) FitView();
        CaptureFrame();
        co_await Kiln::NextFrame{};
    }
}

void ConstructionReplay::ShowStartView() const {
    m_Camera->InstantFocusViewPointCustom(Settings().WatchPerFrameStartPan, Settings().WatchPerFrameStartPitch, false,
                                          Settings().WatchMinCamDistance, Settings().WatchMaxCamDistance);
}

void ConstructionReplay::FitView() const {
    m_Camera->DynamicFocusViewPoint(Settings().WatchMinCamDistance, Settings().WatchMaxCamDistance);
}

void ConstructionReplay::CaptureFrame() {
    // Counts even when nothing is exported, because Admire logs the total. Padding to six digits
    // keeps the files in order by name: 42 becomes "Frame_000042.png".
    const int number = m_FrameNumber++;
    if (!Settings().ExportWatchConstruction) return;
    TarvanicStudios::Features::Screenshots::ScreenshotFunctions::CaptureScreenToFile(
        fmt::format("{}Frame_{:06}.png", m_FrameFolder, number), Settings().ExportWatchConstructionSuperSize);
}

}  // namespace Tarvanic::Orivale::IO
