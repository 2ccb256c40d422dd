/*
 * Frames a recording of the screen between two switches of the app's mode: BeginRecording also
 * starts the frame index at 0 again, and EndRecording goes to the photo studio whichever mode was
 * on before.
 */
#include "presentation/recorders/TimeLapseRecorderStandalone.h"

#include "editor/project/AppModeController.h"

namespace Tarvanic::Orivale::TimeLapse {

TimeLapseRecorderStandalone::TimeLapseRecorderStandalone(AppModeController& appModes) : m_AppModeController(appModes) {}

void TimeLapseRecorderStandalone::BeginRecording(int superSizeValue) {
    m_AppModeController->SetUpForWatchConstruction();
    m_FrameIndex = 0;
    m_SuperSizeValue = superSizeValue;
}

void TimeLapseRecorderStandalone::EndRecording() {
    m_AppModeController->SetUpForPhotoStudio();
}

}  // namespace Tarvanic::Orivale::TimeLapse
