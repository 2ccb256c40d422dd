#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Kiln {

class Material;
class Mesh;
class MeshRenderer;

/// Draws renderers that stand still as one combined mesh for each material, in their stead. They stay enabled and keep
/// their own meshes, bounds and colliders; the batch lets them draw themselves again when it releases them or is
/// destroyed. A member that is disabled or given another material is followed at the next late update; one that moves
/// is not, until it is combined again.
class StaticBatch : public Component {
public:
    /// Combines the renderers as they stand now, replacing what the batch drew before. Those without a mesh or a
    /// material are left to draw themselves.
    void Combine(std::span<MeshRenderer* const> renderers);
    /// Lets one member draw itself again.
    void Remove(const MeshRenderer& renderer);
    /// Lets every member draw itself again.
    void Release();

    int MemberCount() const;
    /// The renderers that draw the batch, one for each material.
    std::vector<MeshRenderer*> Drawers() const;

private:
    struct Member {
        Ref<MeshRenderer> renderer;
        int firstIndex;
        int indexCount;
        bool shown;
    };
    /// The members that share a material, pass, layer and shadow casting.
    struct Part {
        Ref<MeshRenderer> drawer;
        std::vector<int> allIndices;
        std::vector<Member> members;
    };

    void OnLateUpdate() override;
    void OnDestroy() override;

    Part BuildPart(std::span<MeshRenderer* const> renderers, int number);
    static void ShowMembers(Part& part);
    /// Whether a member no longer fits its part, so that the batch must be combined anew.
    bool FollowMembers();
    void LetMembersGo();

    std::vector<Part> m_Parts;
};

}  // namespace Kiln
