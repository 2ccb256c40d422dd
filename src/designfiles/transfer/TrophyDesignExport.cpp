/*
 * Makes design files, undo snapshots and four-view pictures from the creation root. The file
 * exports share `Export`, which photographs a thumbnail, builds the bytes and passes them to a
 * writer chosen by the caller. Undo snapshots bypass all that and carry no picture. Each rendering
 * is enclosed by a set-up and a restore call on the screenshot manager, which `OnCreate` must have
 * found first. The stop-watch is shared: exports, snapshots and `RenderSubmissionImage` reset it,
 * while `CreateSubmissionImage` adds to the run in progress.
 */
#include "designfiles/transfer/TrophyDesignExport.h"

#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "designfiles/format/TrophyBinaryExporter.h"
#include "designfiles/store/ExportTrophyToFile.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/bytes/Base64.h"
#include "foundation/bytes/ImageFileFormat.h"
#include "foundation/text/EnumNames.h"
#include "foundation/time/StopWatch.h"
#include "presentation/capture/ScreenShotManager.h"
#include "presentation/capture/ScreenshotFunctions.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::IO {
namespace {

namespace ScreenshotFunctions = TarvanicStudios::Features::Screenshots::ScreenshotFunctions;
namespace StopWatchTimer = TarvanicStudios::Features::Profiling::StopWatchTimer;
using TarvanicStudios::Core::ImageFileFormat;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using Bytes = std::vector<std::uint8_t>;

// The returned function holds the bare address of `manager` and must not outlive it.
ScreenshotFunctions::PanelSetUp FourViews(ScreenShotManager& manager) {
    return std::bind_front(&ScreenShotManager::SetCameraViewForThumbnails, &manager);
}

// Renders through the main camera, which has to exist, and returns the panels as one encoded
// image.
Bytes PhotographFourViews(ScreenShotManager& manager, int dimension, ImageFileFormat format, int quality) {
    constexpr int kAntiAliasing = 2;
    return ScreenshotFunctions::ReadPixelsFromCameraToMultiPanel(FourViews(manager), static_cast<float>(dimension),
                                                                 *Kiln::Camera::Main(), kAntiAliasing, format, quality);
}

}  // namespace

void TrophyDesignExport::OnCreate() {
    m_ScreenShotManager = Kiln::FindComponent<ScreenShotManager>();
}

bool TrophyDesignExport::ExportCreationToBytes(Bytes& designBytes, Kiln::Transform& root, bool isShuttingDown,
                                               bool isClosing) {
    StopWatchTimer::Reset();
    // The thumbnail is part of the file, so it is taken before the exporter runs, and therefore
    // also for a design that then turns out to be empty.
    const Bytes thumbnail = CreateFileThumbnail(isShuttingDown, isClosing, CustomSettings::Settings().ThumbnailQuality);
    return TrophyBinaryExporter().ExportCreation(root, designBytes, thumbnail);
}

// Needs neither camera nor screenshot manager, which is why it can be static.
Bytes TrophyDesignExport::ExportForUndo(Kiln::Transform& root) {
    StopWatchTimer::Reset();
    Bytes snapshot;
    TrophyBinaryExporter().ExportUndo(root, snapshot);
    StopWatchTimer::AddTimestamp("Undo Complete");
    return snapshot;
}

// An empty design returns a failure before `write` is called, so no file is touched. The status
// returned is the one from `write`; `afterSaving` receives the same bytes whatever that status is.
Kiln::Status TrophyDesignExport::Export(Kiln::Transform& root, bool isShuttingDown, bool isClosing,
                                        const std::function<Kiln::Status(const Bytes&)>& write,
                                        const std::function<void(const Bytes&)>& afterSaving) {
    Bytes design;
    if (!ExportCreationToBytes(design, root, isShuttingDown, isClosing))
        return Kiln::Status::Failure("The design is empty");
    Kiln::Status written = write(design);
    StopWatchTimer::AddTimestamp("SavedToFile");
    if (afterSaving) afterSaving(design);
    return written;
}

Kiln::Status TrophyDesignExport::ExportToLocalFileOBZ(const std::string& fileName, Kiln::Transform& root,
                                                      bool isShuttingDown, bool isClosing) {
    // Capturing by reference is enough here and in the exports below, because `Export` calls the
    // functions before it returns.
    return Export(root, isShuttingDown, isClosing,
                  [&](const Bytes& design) { return ExportTrophyToFile::ExportTrophyToBinaryFile(fileName, design); });
}

Kiln::Status TrophyDesignExport::ExportToLocalFileXML(const std::string& fileName, Kiln::Transform& root,
                                                      bool isShuttingDown, bool isClosing, const XMLInfo& xmlInfo) {
    return Export(root, isShuttingDown, isClosing, [&](const Bytes& design) {
        return ExportTrophyToFile::ExportTrophyToXMLFile(fileName, design, xmlInfo);
    });
}

Kiln::Status TrophyDesignExport::ExportAsSubmission(const std::string& fileName, Kiln::Transform& root,
                                                    bool isShuttingDown, bool isClosing, std::string& base64Output) {
    return Export(
        root, isShuttingDown, isClosing,
        [&](const Bytes& design) { return ExportTrophyToFile::ExportTrophyToBinaryFile(fileName, design); },
        [&](const Bytes& design) {
            // Encoded from the bytes given to the file writer, not from a second export, which
            // would take another thumbnail. For an empty design `base64Output` keeps its old
            // content.
            base64Output = TarvanicStudios::Core::Base64::Encode(design);
            StopWatchTimer::AddTimestamp("Convert Base64");
        });
}

Bytes TrophyDesignExport::CreateFileThumbnail(bool isShuttingDown, bool isClosing, int quality) {
    const int size = CustomSettings::Settings().ThumbnailSize;
    // Must be paired with `SaveFileModeRestore` below. The rendering between them is guarded, so
    // that a failure leaves `picture` empty and the restore still takes place.
    m_ScreenShotManager->SaveFileModeSetUp();
    Bytes picture;
    // A design without a picture is better than a design that was not saved.
    Kiln::Guarded([&] { picture = PhotographFourViews(*m_ScreenShotManager, size, ImageFileFormat::JPG, quality); });
    m_ScreenShotManager->SaveFileModeRestore(isShuttingDown, isClosing);
    // A size of 512 and a quality of 75 give "FileThumbnail_512_JPG_75".
    StopWatchTimer::AddTimestamp(fmt::format("FileThumbnail_{}_JPG_{}", size, quality));
    return picture;
}

Bytes TrophyDesignExport::CreateSubmissionImage(int dimension, ImageFileFormat format, int quality) {
    // The picture is timed within the run of the export before it, so the stop-watch goes on.
    m_ScreenShotManager->RenderMode_SubmissionScreenshotSetup();
    // Not guarded, unlike the file thumbnail: here the picture itself is the result, so a failure
    // is not turned into an empty one.
    Bytes picture = PhotographFourViews(*m_ScreenShotManager, dimension, format, quality);
    m_ScreenShotManager->RenderMode_SubmissionScreenshotRestore();
    try {
        // The label holds dimension, format and quality, so only a picture equal in all three
        // repeats a name within one run. The stop-watch refuses a repeated name by throwing.
        StopWatchTimer::AddTimestamp(fmt::format("PreviewImage_{}_{}_{}", dimension, EnumName(format), quality));
    } catch (const std::invalid_argument&) {
        // A second such picture in one run keeps the first one's checkpoint, and the picture is not lost.
    }
    return picture;
}

// Draws into the caller's `target` instead of returning encoded bytes. It resets the stop-watch,
// so its label cannot clash with one from an earlier run.
void TrophyDesignExport::RenderSubmissionImage(const std::shared_ptr<Kiln::RenderTexture>& target, int dimension) {
    StopWatchTimer::Reset();
    m_ScreenShotManager->RenderMode_SubmissionScreenshotSetup();
    ScreenshotFunctions::RenderMultiPanelScreenshot(FourViews(*m_ScreenShotManager), static_cast<float>(dimension),
                                                    *Kiln::Camera::Main(), target);
    m_ScreenShotManager->RenderMode_SubmissionScreenshotRestore();
    StopWatchTimer::AddTimestamp(fmt::format("RenderSubmissionImage_{}", dimension));
}

}  // namespace Tarvanic::Orivale::IO
