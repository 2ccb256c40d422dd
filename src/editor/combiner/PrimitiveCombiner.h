#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/combiner/PrimitiveContainer.h"

namespace Kiln {
class Mesh;
class Transform;
}  // namespace Kiln

/// Draws thousands of atoms as a few large meshes. An atom first waits in a small cache, where it draws itself, and is
/// then merged into a container for good. Each combined mesh is shaded where its atoms meet others; an atom's shade is
/// kept until it or an atom near it changes, and what a change leaves to shade is shaded in runs, some at once and the
/// rest in the frames after.
class PrimitiveCombiner {
public:
    explicit PrimitiveCombiner(PrimitiveContainer::MaterialManager* atomMaterialManager);

    /// A batched add (the flag set) merges the cache only when it would fill a container; any other merges it once it
    /// holds `MaxPrimitivesPerCache` atoms.
    void AddPrimitive(int atomID, Kiln::SceneObject& atom, bool buildOncePerContainerMaxReached);
    /// Merges the whole cache into the first container that has room for it.
    void AppendPrimitiveCacheToContainer();
    /// False when the combiner does not hold the atom.
    bool RemovePrimitive(int atomID, bool immediateRebuild);
    void ClearAll();

    void RebuildContainersIfDirty();
    void RebuildAllContainers();
    void RebuildContainerForPrimitive(int atomID);
    /// Call it after moving a chain.
    void RebuildAffectedContainersForPrimitiveRoot(Kiln::Transform& sourceRoot);
    static std::vector<int> FetchAtomIDsInChain(Kiln::Transform& rootPrimitive);
    void UpdateMaterials(const std::shared_ptr<Kiln::Material>& newMaterial);

    /// Shades up to this many atoms whose shade is missing, and hands every container whose atoms are all shaded its
    /// weights.
    void ShadeContacts(int budget = kShadesPerRun);
    /// Holds shading back from each `BeginHold` until its `EndHold`, while a load puts its atoms in place.
    void BeginHold() { ++m_Holds; }
    void EndHold() { m_Holds = std::max(m_Holds - 1, 0); }
    bool IsShadingContacts() const {
        return !m_UnshadedContainers.empty() || !m_Disturbed.empty() || m_IsCacheUnshaded;
    }

    std::string GetCombinerInfo() const;
    std::string LogCaches(std::string_view title) const;

    /// More than most edits leave, and about 5 ms of shading on four cores.
    static constexpr int kShadesPerRun = 512;

private:
    struct AtomShade {
        Kiln::Bounds bounds;
        std::vector<std::uint8_t> open;
    };

    void AppendPrimitivesToCacheContainer(int index);
    /// Notes that the shades of the atoms that may stand against an atom that is, or was, here are to be forgotten.
    void Disturb(const Kiln::Bounds& where);
    /// Forgets the shades of the atoms near the places disturbed since the last time.
    void Settle();
    /// The shade kept of the atom, for its container's combine; none while it is missing.
    std::span<const std::uint8_t> ShadeOf(int atomID, std::size_t vertices) const;
    /// Keeps the container among those to shade while one of its atoms has no shade.
    void Track(int index);
    /// Draws an atom of the cache with a copy of its mesh that carries its shade, so that it looks as it will once
    /// merged.
    void ShowShade(int atomID);
    /// Gives an atom leaving the cache its own mesh back.
    void ShowOwnMesh(int atomID, const PrimitiveContainer::Member& member);
    /// Forgets the atom's own shade and those of the atoms around where it stood and, if it `stands`, where it stands
    /// now.
    void Moved(int atomID, bool stands);
    void Unshaded(int index) { m_UnshadedContainers.insert(index); }
    /// Null for an atom in the cache.
    PrimitiveContainer* ContainerOf(int atomID);
    const PrimitiveContainer* ContainerOf(int atomID) const;

    std::vector<PrimitiveContainer> m_Containers;  ///< Each at the position of its number.
    PrimitiveContainer::Members m_PrimitiveCache;
    std::map<int, int> m_PrimitiveToContainerLookup;
    Kiln::Ref<PrimitiveContainer::MaterialManager> m_AtomMaterialManager;
    int m_PrimitiveCacheVertCount = 0;
    std::unordered_map<int, AtomShade> m_Shades;
    std::set<int> m_UnshadedContainers;
    std::vector<Kiln::Bounds> m_Disturbed;
    struct CacheMesh {
        std::shared_ptr<Kiln::Mesh> own;
        std::shared_ptr<Kiln::Mesh> shaded;
    };
    /// The atoms of the cache that are drawn with their shade, and the meshes they were given.
    std::unordered_map<int, CacheMesh> m_CacheMeshes;
    bool m_IsCacheUnshaded = false;
    int m_Holds = 0;
};
