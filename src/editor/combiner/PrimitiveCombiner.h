#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/combiner/PrimitiveContainer.h"

namespace Kiln {
class Transform;
}

/// Draws thousands of atoms as a few large meshes. An atom first waits in a small cache, where it draws itself, and is
/// then merged into a container for good.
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

    std::string GetCombinerInfo() const;
    std::string LogCaches(std::string_view title) const;

private:
    void AppendPrimitivesToCacheContainer(int index);
    /// Null for an atom in the cache.
    PrimitiveContainer* ContainerOf(int atomID);

    std::vector<PrimitiveContainer> m_Containers;  ///< Each at the position of its number.
    PrimitiveContainer::Members m_PrimitiveCache;
    std::map<int, int> m_PrimitiveToContainerLookup;
    Kiln::Ref<PrimitiveContainer::MaterialManager> m_AtomMaterialManager;
    int m_PrimitiveCacheVertCount = 0;
};
