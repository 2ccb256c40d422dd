#pragma once

#include "engine/core/Ref.h"
#include "presentation/recorders/FrameSequence.h"

namespace TarvanicStudios::Orivale::Behaviours {
class AppModeController;
}

namespace Tarvanic::Orivale::TimeLapse {

/// Records the screen as PNG files with the interface hidden, for a caller that is no component.
class TimeLapseRecorderStandalone : public FrameSequence {
public:
    using AppModeController = TarvanicStudios::Orivale::Behaviours::AppModeController;

    explicit TimeLapseRecorderStandalone(AppModeController& appModes);

    void InitialiseRecorder(std::string_view subDirectory) { Open(subDirectory, true); }
    void BeginRecording(int superSizeValue);
    void FrameRecord() { CaptureScreenFrame(); }
    void EndRecording();

private:
    Kiln::Ref<AppModeController> m_AppModeController;
};

}  // namespace Tarvanic::Orivale::TimeLapse
