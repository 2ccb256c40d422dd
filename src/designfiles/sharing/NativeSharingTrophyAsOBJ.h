#pragma once

#include <optional>
#include <string>

#include "engine/platform/Sharing.h"
#include "engine/scene/Scene.h"

namespace Tarvanic::Orivale {
class TrophyProject;
}

namespace Tarvanic::Orivale::IO {

/// Hands the open design on as an OBJ mesh. A design without meshes shares nothing.
class NativeSharingTrophyAsOBJ : public Kiln::Component {
public:
    /// Blocks input while the mail composer or the share sheet is up.
    Kiln::Blueprint m_UIBlockerCanvasBlueprint;

    void ShareTrophyAsObjViaMail();
    void ShareTrophyAsOBJNativeSharing();
    /// Writes the mesh into the "ExportedOBJ" folder. Returns whether it did.
    bool ShareTrophyAsObjLocal();

    /// The name of a design's mesh file, without extension.
    static std::string BaseFileName(const TrophyProject& project);

private:
    void OnCreate() override;
    void OnDisable() override;

    std::optional<Kiln::Attachment> ExportAttachment() const;
    /// Puts up the blocker, and returns the completion that logs the result under `logName` and takes it down.
    Kiln::Sharing::Completion BlockUntilFinished(const char* logName);
    void DestroyUIBlocker();

    Kiln::Ref<Kiln::SceneObject> m_UIBlockerCanvasSceneObject;
    Kiln::Ref<TrophyProject> m_TrophyProject;
};

}  // namespace Tarvanic::Orivale::IO
