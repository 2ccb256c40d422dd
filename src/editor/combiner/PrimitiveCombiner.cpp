#include "editor/combiner/PrimitiveCombiner.h"

#include <algorithm>

#include "editor/atoms/AtomElement.h"
#include "editor/finish/AtomMaterialManager.h"
#include "engine/core/Log.h"
#include "settings/CustomSettings.h"

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Orivale::AtomBehaviours::AtomElement;

PrimitiveCombiner::PrimitiveCombiner(PrimitiveContainer::MaterialManager* atomMaterialManager)
    : m_AtomMaterialManager(atomMaterialManager) {}

void PrimitiveCombiner::AddPrimitive(int atomID, Kiln::SceneObject& atom, bool buildOncePerContainerMaxReached) {
    const auto& settings = CustomSettings::Settings();
    const PrimitiveContainer::Member member(atom);
    if (buildOncePerContainerMaxReached &&
        member.vertexCount + m_PrimitiveCacheVertCount >= settings.MaxVerticesPerContainer) {
        AppendPrimitiveCacheToContainer();
    }
    if (m_PrimitiveCache.emplace(atomID, member).second) m_PrimitiveCacheVertCount += member.vertexCount;
    if (!buildOncePerContainerMaxReached && std::ssize(m_PrimitiveCache) >= settings.MaxPrimitivesPerCache) {
        AppendPrimitiveCacheToContainer();
    }
}

void PrimitiveCombiner::AppendPrimitiveCacheToContainer() {
    const auto roomy = std::ranges::find_if(m_Containers, [this](const PrimitiveContainer& container) {
        return container.VertexCount() + m_PrimitiveCacheVertCount < CustomSettings::Settings().MaxVerticesPerContainer;
    });
    const int index = static_cast<int>(roomy - m_Containers.begin());
    if (roomy == m_Containers.end()) m_Containers.emplace_back(index, m_AtomMaterialManager);
    AppendPrimitivesToCacheContainer(index);
}

void PrimitiveCombiner::AppendPrimitivesToCacheContainer(int index) {
    PrimitiveContainer& container = m_Containers[index];
    for (const auto& [atomID, member] : m_PrimitiveCache) {
        if (!member.renderer) continue;
        container.AddPrimitive(atomID, member);
        m_PrimitiveToContainerLookup[atomID] = index;
    }
    container.CombineMeshIntoContainer();
    m_PrimitiveCache.clear();
    m_PrimitiveCacheVertCount = 0;
}

bool PrimitiveCombiner::RemovePrimitive(int atomID, bool immediateRebuild) {
    if (const auto cached = m_PrimitiveCache.extract(atomID)) {
        m_PrimitiveCacheVertCount -= cached.mapped().vertexCount;
        if (!cached.mapped().renderer) {
            Kiln::Log::Error("PrimitiveCombiner: RemovePrimitive {} Fail there is no gamerObject anymore!", atomID);
        }
        return true;
    }
    PrimitiveContainer* container = ContainerOf(atomID);
    if (!container) {
        Kiln::Log::Error("ERROR: RemovePrimitiveFromContainer: Atom {} Does not exist", atomID);
        return false;
    }
    container->RemovePrimitive(atomID, immediateRebuild);
    m_PrimitiveToContainerLookup.erase(atomID);
    return true;
}

void PrimitiveCombiner::ClearAll() {
    for (PrimitiveContainer& container : m_Containers) container.CleanUp();
    m_Containers.clear();
    m_PrimitiveCache.clear();
    m_PrimitiveToContainerLookup.clear();
    m_PrimitiveCacheVertCount = 0;
}

void PrimitiveCombiner::RebuildContainersIfDirty() {
    for (PrimitiveContainer& container : m_Containers) container.CombineMeshIfDirty();
}

void PrimitiveCombiner::RebuildAllContainers() {
    for (PrimitiveContainer& container : m_Containers) container.CombineMeshIntoContainer();
}

void PrimitiveCombiner::RebuildContainerForPrimitive(int atomID) {
    if (PrimitiveContainer* container = ContainerOf(atomID)) container->CombineMeshIntoContainer();
}

void PrimitiveCombiner::RebuildAffectedContainersForPrimitiveRoot(Kiln::Transform& sourceRoot) {
    for (const int atomID : FetchAtomIDsInChain(sourceRoot)) {
        if (PrimitiveContainer* container = ContainerOf(atomID)) container->SetDirtyFlag();
    }
    RebuildContainersIfDirty();
}

std::vector<int> PrimitiveCombiner::FetchAtomIDsInChain(Kiln::Transform& rootPrimitive) {
    std::vector<int> atomIDs;
    for (const AtomElement* atom : rootPrimitive.Object().GetComponentsInChildren<AtomElement>()) {
        atomIDs.push_back(atom->_atomUID);
    }
    return atomIDs;
}

void PrimitiveCombiner::UpdateMaterials(const std::shared_ptr<Kiln::Material>& newMaterial) {
    for (PrimitiveContainer& container : m_Containers) container.UpdateMaterial(newMaterial);
}

PrimitiveContainer* PrimitiveCombiner::ContainerOf(int atomID) {
    const auto entry = m_PrimitiveToContainerLookup.find(atomID);
    return entry == m_PrimitiveToContainerLookup.end() ? nullptr : &m_Containers[entry->second];
}

std::string PrimitiveCombiner::GetCombinerInfo() const {
    std::string text = fmt::format("CombinerMk2: PrimitiveCache: {}  Vertices: {}\n", m_PrimitiveCache.size(),
                                   m_PrimitiveCacheVertCount);
    for (const PrimitiveContainer& container : m_Containers) text += container.GetContainerInfo();
    return text;
}

std::string PrimitiveCombiner::LogCaches(std::string_view title) const {
    std::string text = fmt::format("{0} : m_PrimitiveCache:\n{1}\n{0} : m_PrimitiveToContainerLookup:\n", title,
                                   PrimitiveContainer::List(m_PrimitiveCache));
    for (const auto& [atomID, index] : m_PrimitiveToContainerLookup)
        text += fmt::format("{:03} : {:<5}", atomID, index);
    return text + "\n";
}
