/*
 * Decides, from a set of build-kind flags, whether a scene object belongs in a build. Two paths
 * share the same flag test: when the object is created, the running device and build type are
 * turned into flags and the component is enabled or disabled. A build step passes its own flags
 * instead, and the answer is written to the object's tag and reported as a line of text.
 */
#include "devtools/debug/SceneObjectIncludeByPlatform.h"

#include <vector>

#include <fmt/format.h>

#include "devtools/diagnostics/DisplayText.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"

namespace TarvanicStudios::Features::Tools {
namespace {

using Kinds = SceneObjectIncludeByPlatform::BuildDevPlatformEnums;
using enum SceneObjectIncludeByPlatform::BuildDevPlatformEnums;

constexpr int kAllKinds = Development | Standalone | Mobile;
constexpr const char* kKeptTag = "Untagged";

// Mobile is tested first, then the web player, which has no flag of its own. A release web player
// therefore gives None and matches no object, while a debug build on a phone gives 4 | 1 = 5.
Kinds RunningKinds() {
    const Kiln::Device& device = Kiln::Device::Current();
    const Kinds platform = device.IsMobile()                              ? Mobile
                           : device.kind == Kiln::PlatformKind::WebPlayer ? None
                                                                          : Standalone;
    return static_cast<Kinds>(platform | (kIsDebugBuild ? Development : None));
}

}  // namespace

Kinds SceneObjectIncludeByPlatform::GetRealFlagMask(Kinds mask) {
    // Clears the bits above the known flags, so -1 becomes 7. Other values pass through unchanged.
    return mask >= 0 ? mask : static_cast<Kinds>(mask & kAllKinds);
}

std::string SceneObjectIncludeByPlatform::GetBuildOptionEnumerations(Kinds value) {
    if (value == None) return "None";
    std::vector<std::string_view> names;
    if (value & Development) names.emplace_back("Development");
    if (value & Standalone) names.emplace_back("Standalone");
    if (value & Mobile) names.emplace_back("Mobile");
    return fmt::to_string(fmt::join(names, " | "));
}

bool SceneObjectIncludeByPlatform::DetermineIncludeSceneObject(Kinds mode) const {
    // One shared flag is enough: own flags 5 against mode 4 give 4, so the object is in, while
    // mode 2 gives 0. An object left at None is never included.
    return (mode & GetRealFlagMask(m_ActiveInBuildOption) & kAllKinds) != 0;
}

std::string SceneObjectIncludeByPlatform::SetSceneObjectTagForBuilding(Kinds mode) {
    // The bool argument selects the overload below. The tag must be set before the report is made,
    // because the report reads it back.
    SetSceneObjectTagForBuilding(DetermineIncludeSceneObject(mode));
    return LogActiveInBuildOptions(mode);
}

// The flag says whether the object is kept, whatever the kind of build.
void SceneObjectIncludeByPlatform::SetSceneObjectTagForBuilding(bool isDebugBuild) {
    Object().SetTag(isDebugBuild ? kKeptTag : "EditorOnly");
}

std::string SceneObjectIncludeByPlatform::LogActiveInBuildOptions(Kinds activatedInBuildFlag) const {
    const Kinds own = GetRealFlagMask(m_ActiveInBuildOption);
    // An object without a tag is reported as kept.
    const std::string tag = Object().Tag().empty() ? kKeptTag : Object().Tag();
    return fmt::format("{}\t Object: {}\t [ InBuild: {:<6}  Tag: {:<10} ]\tObjectEnum: {} ({})\t ActiveEnum: {} ({})\n",
                       Kiln::Scenes::Current(), Name(), DisplayText(tag == kKeptTag), tag, static_cast<int>(own),
                       GetBuildOptionEnumerations(own), static_cast<int>(activatedInBuildFlag),
                       GetBuildOptionEnumerations(activatedInBuildFlag));
}

void SceneObjectIncludeByPlatform::OnCreate() {
    SetEnabled(DetermineIncludeSceneObject(RunningKinds()));
}

}  // namespace TarvanicStudios::Features::Tools
