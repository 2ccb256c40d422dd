#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Loads the scene that the settings name as the next. Every scene change passes through its almost empty scene, so
/// that the old scene's memory is free before the new one is built.
class FreeMemoryScene : public Kiln::Component {
public:
    static constexpr const char* kSceneName = "FreeMemory";

    /// Locks interaction and leaves for `sceneName` at the end of the frame.
    static void LeaveFor(std::string sceneName);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnQuit() override;
};
