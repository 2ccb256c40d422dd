#include "devtools/settings/DevSetting_WatchConstruction.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/paths/KilnDataPaths.h"

namespace Tarvanic::Orivale::UI::DevSettings {
namespace {

constexpr std::string_view kFrameCount = "accessorWatchFixedFrameCount";
constexpr std::string_view kAtomsPerFrame = "accessorWatchPerFrameNumOfAtoms";

}  // namespace

template <class T>
void DevSetting_WatchConstruction::AddNumber(std::string_view property, std::string title, T Settings::* field,
                                             Kiln::Vector2 range, bool isWhole, const char* format) {
    Add({.property = property,
         .title = std::move(title),
         .min = range.x,
         .max = range.y,
         .wholeNumbers = isWhole,
         .get = [field] { return Current().*field; },
         .set = [=](float value) { Current().*field = static_cast<T>(isWhole ? std::trunc(value) : value); },
         .describe = [=] { return fmt::format(fmt::runtime(format), Current().*field); }});
}

DevSetting_WatchConstruction::DevSetting_WatchConstruction() {
    AddSwitch("enableWatchConstruction", "Replay on loading", &Settings::WatchConstruction);
    AddSwitch("enableWatchConstructionHideUI", "Hide the interface", &Settings::WatchConstructionHideUI);
    AddSwitch("enableWatchConstructionExport", "Export frames", &Settings::ExportWatchConstruction);
    AddSwitch("enableWatchUseFixedFrameCount", "Fixed length", &Settings::WatchUseFixedFrameCount);
    AddNumber("accessorExportSuperSize", "Super size", &Settings::ExportWatchConstructionSuperSize, {1, 4}, true);
    AddNumber("accessorWatchFixedFramerate", "Export rate", &Settings::WatchFixedFramerate, {1, 60}, true);
    AddNumber(kFrameCount, "Length", &Settings::WatchFixedFrameCount, {1, 60}, true);
    AddNumber(kAtomsPerFrame, "Shapes a step", &Settings::WatchPerFrameNumOfAtoms, {1, 16}, true);
    AddNumber("accessorWatchPerFrameSecondsDelay", "Step delay", &Settings::WatchPerFrameSecondsDelay, {0, 2}, false,
              "{:.2f}");
    AddNumber("accessorWatchPerFrameEndDelay", "End delay", &Settings::WatchPerFrameEndDelay, {0, 20}, false);
    AddNumber("accessorWatchPerFrameRotationStep", "Turn speed", &Settings::WatchPerFrameRotationStep, {-32, 32},
              false);
    AddNumber("accessorWatchPerFramePitchStep", "Pitch speed", &Settings::WatchPerFramePitchStep, {-8, 8}, false,
              "{:.2f}");
    AddNumber("accessorWatchPerFrameStartPan", "Start pan", &Settings::WatchPerFrameStartPan, {0, 360}, false);
    AddNumber("accessorWatchPerFrameStartPitch", "Start pitch", &Settings::WatchPerFrameStartPitch, {0, 90}, false);
    AddNumber("accessorWatchMinCamDistance", "Nearest", &Settings::WatchMinCamDistance, {1, 40}, true);
    AddNumber("accessorWatchMaxCamDistance", "Farthest", &Settings::WatchMaxCamDistance, {10, 100}, true);
}

void DevSetting_WatchConstruction::OpenExportFolder() {
    using namespace TarvanicStudios::Core::KilnSupport;
    const std::string url = KilnDataPaths::BuildPathDirectory(
        eDataPathProtocol::URI_FILE_OMIT, eDataPathTargets::PERSISTENT_DATA_PATH, true, "ExportedVideoFrames");
    Kiln::Log::Info("{}", url);
    Kiln::Platform::Current().OpenUrl(url, {});
}

void DevSetting_WatchConstruction::Refresh() {
    if (Kiln::SceneObject* row = Control(kFrameCount).row) row->SetActive(Current().WatchUseFixedFrameCount);
    if (Kiln::SceneObject* row = Control(kAtomsPerFrame).row) row->SetActive(!Current().WatchUseFixedFrameCount);
}

}  // namespace Tarvanic::Orivale::UI::DevSettings
