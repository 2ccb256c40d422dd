/*
 * Merges renderers into combined meshes, each drawn by a renderer on an object of its own.
 * Combine() groups the members by what they must share, and BuildPart() makes one part per group,
 * recording which stretch of the combined indices belongs to which member. Hiding a member then
 * only rewrites the index list, while the vertices stay. Each late update compares the members
 * with their part: a change of visibility is patched in place, and a change of material, pass,
 * layer or shadow casting rebuilds the whole batch.
 */
#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Redraw.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Kiln {
namespace {

/// What members must share to be drawn by one renderer.
auto KeyOf(const MeshRenderer& renderer) {
    // BuildPart() has to give the drawer each of these values, because FollowMembers() compares
    // members with the drawer by this key; one left out could cause a rebuild at every late
    // update.
    return std::tuple{renderer.SharedMaterial().get(), renderer.m_Pass, renderer.Object().Layer(),
                      renderer.m_CastsShadows};
}

bool IsShown(const Ref<MeshRenderer>& renderer) {
    return renderer && renderer->IsActiveAndEnabled();
}

}  // namespace

void StaticBatch::Combine(std::span<MeshRenderer* const> renderers) {
    // Goes first, so that former members missing from the new list draw themselves again.
    Release();
    std::map<decltype(KeyOf(std::declval<MeshRenderer&>())), std::vector<MeshRenderer*>> groups;
    for (MeshRenderer* renderer : renderers) {
        if (renderer && renderer->SharedMesh() && renderer->SharedMaterial())
            groups[KeyOf(*renderer)].push_back(renderer);
    }
    for (const auto& [key, group] : groups) m_Parts.push_back(BuildPart(group, static_cast<int>(m_Parts.size())));
    RequestRedraw();
}

StaticBatch::Part StaticBatch::BuildPart(std::span<MeshRenderer* const> renderers, int number) {
    // The combined mesh lives in the batch's own space: with the batch at x = 10 and a member at x
    // = 12, both unturned and unscaled, the member's vertices are placed around x = 2.
    const Matrix4 toBatch = glm::inverse(Transform().LocalToWorld());
    std::vector<MeshPlacement> placements;
    Part part;
    int firstIndex = 0;
    for (MeshRenderer* renderer : renderers) {
        placements.push_back({renderer->SharedMesh().get(), toBatch * renderer->Transform().LocalToWorld()});
        const int indexCount = static_cast<int>(renderer->SharedMesh()->Triangles().size());
        // Relies on Mesh::Combine() appending triangles in the order of the placements. Members
        // with 36 and 6 indices start at 0 and 36.
        part.members.push_back({renderer, firstIndex, indexCount, IsShown(renderer)});
        firstIndex += indexCount;
        renderer->SetDrawnByBatch(true);
    }
    const std::string name = fmt::format("{} Batch {}", Name(), number);
    auto mesh = std::make_shared<Mesh>(name);
    mesh->Combine(placements);
    // Copied before ShowMembers() replaces the mesh's triangles, as this is the only full list
    // from which a hidden member can return.
    part.allIndices = mesh->Triangles();

    // The group shares one key and is never empty, so its first member can speak for all.
    const MeshRenderer& first = *renderers.front();
    SceneObject& object = CreateObject(name, Object());
    object.SetLayer(first.Object().Layer());
    MeshRenderer& drawer = object.AddComponent<MeshRenderer>(std::move(mesh), first.SharedMaterial());
    drawer.m_Pass = first.m_Pass;
    drawer.m_CastsShadows = first.m_CastsShadows;
    part.drawer = &drawer;
    ShowMembers(part);
    return part;
}

// With members of 36, 6 and 12 indices and the middle one hidden, the mesh gets entries 0 to 35
// and 42 to 53 of the full list.
void StaticBatch::ShowMembers(Part& part) {
    std::vector<int> indices;
    indices.reserve(part.allIndices.size());
    for (const Member& member : part.members) {
        if (!member.shown) continue;
        const auto first = part.allIndices.begin() + member.firstIndex;
        indices.insert(indices.end(), first, first + member.indexCount);
    }
    // Has to come before the indices are moved away on the next line.
    part.drawer->SetEnabled(!indices.empty());
    part.drawer->SharedMesh()->SetTriangles(std::move(indices));
}

void StaticBatch::Remove(const MeshRenderer& renderer) {
    for (Part& part : m_Parts) {
        const auto member =
            std::ranges::find(part.members, &renderer, [](const Member& each) { return each.renderer.Get(); });
        if (member == part.members.end()) continue;
        member->renderer->SetDrawnByBatch(false);
        // The entry stays in the list, emptied, and its indices stay in `allIndices`, so the other
        // members' ranges remain right. It must be freed before the reference is cleared.
        member->renderer = nullptr;
        member->shown = false;
        ShowMembers(part);
        RequestRedraw();
        return;
    }
}

void StaticBatch::Release() {
    if (m_Parts.empty()) return;
    LetMembersGo();
    for (const Part& part : m_Parts) {
        if (part.drawer) DestroyNow(part.drawer->Object());
    }
    m_Parts.clear();
    RequestRedraw();
}

void StaticBatch::LetMembersGo() {
    for (const Part& part : m_Parts) {
        for (const Member& member : part.members) {
            if (member.renderer) member.renderer->SetDrawnByBatch(false);
        }
    }
}

// Counts hidden members too, but not those removed.
int StaticBatch::MemberCount() const {
    int count = 0;
    for (const Part& part : m_Parts) {
        count +=
            static_cast<int>(std::ranges::count_if(part.members, [](const Member& each) { return each.renderer; }));
    }
    return count;
}

std::vector<MeshRenderer*> StaticBatch::Drawers() const {
    std::vector<MeshRenderer*> drawers;
    for (const Part& part : m_Parts) {
        if (part.drawer) drawers.push_back(part.drawer);
    }
    return drawers;
}

void StaticBatch::OnLateUpdate() {
    if (!FollowMembers()) return;
    // Gathered into a list of its own because Combine() clears the parts before it reads the
    // renderers. Disabled members are included, so they can come back.
    std::vector<MeshRenderer*> renderers;
    for (const Part& part : m_Parts) {
        for (const Member& member : part.members) {
            if (member.renderer) renderers.push_back(member.renderer);
        }
    }
    Combine(renderers);
}

bool StaticBatch::FollowMembers() {
    for (Part& part : m_Parts) {
        bool changed = false;
        for (Member& member : part.members) {
            // Returning halfway is fine, since the caller then rebuilds every part.
            if (member.renderer && (!part.drawer || KeyOf(*member.renderer) != KeyOf(*part.drawer))) return true;
            const bool shown = IsShown(member.renderer);
            changed |= shown != member.shown;
            member.shown = shown;
        }
        if (!changed) continue;
        ShowMembers(part);
        RequestRedraw();
    }
    return false;
}

// The parts are the only record of the members, so those are let go before the parts are cleared.
void StaticBatch::OnDestroy() {
    // The drawers die with this object.
    LetMembersGo();
    m_Parts.clear();
}

}  // namespace Kiln
