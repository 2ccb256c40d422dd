#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class ScreenShotManager;

/// Saves the screen, staged as for a share shot, as a PNG file in the "ColorGrades" folder.
class CaptureScreenshot : public Kiln::Component {
public:
    static constexpr const char* m_ScreenshotDirectory = "/ColorGrades";

    /// Locks interaction for the three frames that it takes. The scene is restored even when the routine is stopped.
    Kiln::Routine ScreenCaptureLocalLoop(std::function<void()> callbackComplete, int supersize, std::string filename);

    /// Serves when a capture is given no name.
    std::string m_ScreenshotFileName = "ShareScreenshot";

private:
    void OnCreate() override;
    Kiln::Routine CaptureStaged(std::string file, int supersize);

    Kiln::Ref<ScreenShotManager> m_ScreenShotManager;
};
