#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace TarvanicStudios::Features::Tools {

/// Marks its object as belonging to certain kinds of build. It is enabled exactly when the running build is one.
class SceneObjectIncludeByPlatform : public Kiln::Component {
public:
    /// Flags; a negative value stands for all of them.
    enum BuildDevPlatformEnums : int { None = 0, Development = 1, Standalone = 2, Mobile = 4 };

    static BuildDevPlatformEnums GetRealFlagMask(BuildDevPlatformEnums mask);
    static std::string GetBuildOptionEnumerations(BuildDevPlatformEnums value);
    bool DetermineIncludeSceneObject(BuildDevPlatformEnums mode) const;

    /// For a build step, which leaves out the objects tagged "EditorOnly". Returns the report line.
    std::string SetSceneObjectTagForBuilding(BuildDevPlatformEnums mode);
    void SetSceneObjectTagForBuilding(bool isDebugBuild);
    std::string LogActiveInBuildOptions(BuildDevPlatformEnums activatedInBuildFlag) const;

    BuildDevPlatformEnums m_ActiveInBuildOption = None;

private:
    void OnCreate() override;
};

}  // namespace TarvanicStudios::Features::Tools
