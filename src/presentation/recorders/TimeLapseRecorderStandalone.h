#pragma once

#include "editor/project/AppModeController.h"
#include "presentation/recorders/FrameSequence.h"

namespace Tarvanic::Orivale::TimeLapse {

/// Records the screen as PNG files with the interface hidden, for a caller that is no component.
class TimeLapseRecorderStandalone : public FrameSequence {
public:
    using AppModeController = TarvanicStudios::Orivale::Behaviours::AppModeController;

    explicit TimeLapseRecorderStandalone(AppModeController& appModes) : m_AppModeController(appModes) {}

    void InitialiseRecorder(std::string_view subDirectory) { Open(subDirectory, true); }
    void BeginRecording(int superSizeValue) {
        m_AppModeController->SetUpForWatchConstruction();
        m_FrameIndex = 0;
        m_SuperSizeValue = superSizeValue;
    }
    void FrameRecord() { CaptureScreenFrame(); }
    void EndRecording() { m_AppModeController->SetUpForPhotoStudio(); }

private:
    Kiln::Ref<AppModeController> m_AppModeController;
};

}  // namespace Tarvanic::Orivale::TimeLapse
