/*
 * Names and counts the pictures of one recording. `Open` has to come first: it sets the folder,
 * restarts the count and the clock and replaces an earlier failure flag, so one object can record
 * repeatedly.
 */
#include "presentation/recorders/FrameSequence.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "foundation/paths/KilnDataPaths.h"
#include "presentation/capture/ScreenshotFunctions.h"

using namespace TarvanicStudios::Core::KilnSupport;
namespace ScreenshotFunctions = TarvanicStudios::Features::Screenshots::ScreenshotFunctions;

void FrameSequence::Open(std::string_view subDirectory, bool createDirectory) {
    m_TargetDirectory =
        KilnDataPaths::BuildPathDirectory(eDataPathProtocol::FILE_IO, eDataPathTargets::PERSISTENT_DATA_PATH, true,
                                          fmt::format("ExportedVideoFrames/{}", subDirectory), "");
    m_FrameIndex = 0;
    m_SuperSizeValue = 0;
    m_RenderStartTime = Kiln::Time::Real();
    m_HasFailed = createDirectory && !ScreenshotFunctions::PrepareFolder(m_TargetDirectory);
}

std::string FrameSequence::FramePath(std::string_view extension) const {
    // Frame 12 becomes "Frame_000012.png"; the padding keeps names in order up to 999999. No
    // separator is added, so the folder must end in one.
    return fmt::format("{}Frame_{:06}.{}", m_TargetDirectory, m_FrameIndex, extension);
}

void FrameSequence::CaptureScreenFrame() {
    ScreenshotFunctions::CaptureScreenToFile(FramePath("png"), m_SuperSizeValue);
    ++m_FrameIndex;
}

double FrameSequence::RenderTime() const {
    return Kiln::Time::Real() - m_RenderStartTime;
}
