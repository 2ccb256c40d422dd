#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "editor/combiner/ContactShade.h"
#include "engine/core/Ref.h"

namespace Kiln {
class Material;
class MeshRenderer;
class SceneObject;
}  // namespace Kiln

namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomMaterialManager;
}

/// One combined mesh, in world space, that draws a group of atoms in their stead. The atoms keep their colliders.
class PrimitiveContainer {
public:
    using MaterialManager = TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager;

    /// Of the scene object that draws a container.
    static constexpr const char* kTag = "MeshContainer";

    struct Member {
        explicit Member(Kiln::SceneObject& atom);

        Kiln::Ref<Kiln::MeshRenderer> renderer;
        int vertexCount;
    };
    /// By the atoms' unique IDs.
    using Members = std::map<int, Member>;
    /// The shade kept of an atom whose mesh has this many vertices, one weight for each; none while it has none.
    using ShadeOf = std::function<std::span<const std::uint8_t>(int atomID, std::size_t vertices)>;

    /// The atom's mesh where it stands.
    static ContactShade::Solid SolidOf(const Member& atom);
    static Kiln::Bounds BoundsOf(const Member& atom);
    /// The IDs and names, side by side on one line.
    static std::string List(const Members& members);

    PrimitiveContainer(int index, MaterialManager* atomMaterialManager, ShadeOf shadeOf = {});

    /// The atom draws itself until the next merge.
    void AddPrimitive(int atomID, const Member& atom);
    void RemovePrimitive(int atomID, bool immediateRebuild);
    bool IsPrimitiveInContiner(int atomID) const { return m_ContainerSceneObjectTable.contains(atomID); }
    bool IsAnyPrimitiveInContianer(std::span<const int> atomIDs) const;
    int GetNumberOfPrimitives() const { return static_cast<int>(m_ContainerSceneObjectTable.size()); }
    int VertexCount() const { return m_VertexCount; }
    const Members& Atoms() const { return m_ContainerSceneObjectTable; }
    bool IsDirty() const { return m_IsDirty; }

    void SetDirtyFlag() { m_IsDirty = true; }
    void CombineMeshIfDirty();
    void CombineMeshIntoContainer();
    void ClearContainerMesh();
    /// Writes the members' shades into the combined mesh anew, each over the vertices that the last combine gave it;
    /// a member without one is drawn open. Returns `IsShaded()`.
    bool Reshade();
    /// Whether every member had its shade when the mesh was last combined or reshaded.
    bool IsShaded() const { return m_IsShaded; }
    void UpdateMaterial(const std::shared_ptr<Kiln::Material>& material);
    /// Forgets the members and destroys the container's scene object.
    void CleanUp();

    std::string GetContainerInfo() const;
    std::string LogCaches(std::string_view title) const;

private:
    Members m_ContainerSceneObjectTable;
    Kiln::Ref<MaterialManager> m_AtomMaterialManager;
    Kiln::Ref<Kiln::MeshRenderer> m_Renderer;
    ShadeOf m_ShadeOf;
    /// The members in the order of the combined mesh, each with its number of vertices.
    std::vector<std::pair<int, std::size_t>> m_Combined;
    int m_ContainerRef;
    int m_VertexCount = 0;
    bool m_IsDirty = false;
    bool m_IsShaded = true;
};
