/*
 * Gathers atoms in a cache, merges them into containers and keeps a shade for each drawn atom, so
 * that an edit costs only the shades and meshes near it. An atom enters the cache, moves to a
 * container when the cache is merged, and is then found through the lookup. Edits only note boxes
 * in `m_Disturbed`; `ShadeContacts` later settles them, shades a limited number of atoms and
 * passes finished containers their weights. `m_Shades` is the link between the two halves:
 * containers read it through `ShadeOf`, and an atom with no entry there counts as still to shade.
 */
#include "editor/combiner/PrimitiveCombiner.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "editor/atoms/AtomElement.h"
#include "editor/combiner/BoxIndex.h"
#include "editor/finish/AtomMaterialManager.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "settings/CustomSettings.h"

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Orivale::AtomBehaviours::AtomElement;

PrimitiveCombiner::PrimitiveCombiner(PrimitiveContainer::MaterialManager* atomMaterialManager)
    : m_AtomMaterialManager(atomMaterialManager) {}

void PrimitiveCombiner::AddPrimitive(int atomID, Kiln::SceneObject& atom, bool buildOncePerContainerMaxReached) {
    const auto& settings = CustomSettings::Settings();
    const PrimitiveContainer::Member member(atom);
    // The newcomer may stand against atoms already shaded, so its place is noted. An atom with no
    // renderer is not drawn and disturbs nothing.
    if (member.renderer) Disturb(PrimitiveContainer::BoundsOf(member));
    // Tested before the atom goes in, so the atom that would reach the limit starts the next
    // cache. With a limit of 1000, 950 vertices waiting and 60 arriving, the 950 are merged first
    // and the 60 wait.
    if (buildOncePerContainerMaxReached &&
        member.vertexCount + m_PrimitiveCacheVertCount >= settings.MaxVerticesPerContainer) {
        AppendPrimitiveCacheToContainer();
    }
    // `emplace` leaves an ID already in the cache as it was, and its vertices are then not counted
    // a second time. The count must stay the sum over the cache, since the removal subtracts from
    // it.
    if (m_PrimitiveCache.emplace(atomID, member).second) m_PrimitiveCacheVertCount += member.vertexCount;
    // Set before the merge below, which clears the flag again along with the cache.
    m_IsCacheUnshaded = true;
    if (!buildOncePerContainerMaxReached && std::ssize(m_PrimitiveCache) >= settings.MaxPrimitivesPerCache) {
        AppendPrimitiveCacheToContainer();
    }
}

void PrimitiveCombiner::AppendPrimitiveCacheToContainer() {
    // First fit, and the sum must stay strictly below the limit. A cache too large for every
    // container gets a new one, whatever its size.
    const auto roomy = std::ranges::find_if(m_Containers, [this](const PrimitiveContainer& container) {
        return container.VertexCount() + m_PrimitiveCacheVertCount < CustomSettings::Settings().MaxVerticesPerContainer;
    });
    const int index = static_cast<int>(roomy - m_Containers.begin());
    if (roomy == m_Containers.end()) {
        // The number given is the position the container takes at the end of the vector. The
        // lookup stores these numbers, and they stay valid because containers are dropped only all
        // together, in `ClearAll`. The callback captures `this`, so the combiner must stay at its
        // address while its containers may call it.
        m_Containers.emplace_back(index, m_AtomMaterialManager,
                                  [this](int atomID, std::size_t vertices) { return ShadeOf(atomID, vertices); });
    }
    AppendPrimitivesToCacheContainer(index);
}

void PrimitiveCombiner::AppendPrimitivesToCacheContainer(int index) {
    PrimitiveContainer& container = m_Containers[index];
    for (const auto& [atomID, member] : m_PrimitiveCache) {
        // Any shaded copy is swapped out first, so that the container receives the atom with its
        // own mesh.
        ShowOwnMesh(atomID, member);
        // An atom whose renderer is gone enters neither the container nor the lookup, and the
        // combiner forgets it when the cache is cleared.
        if (!member.renderer) continue;
        container.AddPrimitive(atomID, member);
        m_PrimitiveToContainerLookup[atomID] = index;
    }
    // Combined once, after the whole cache is in, and not once for each atom.
    container.CombineMeshIntoContainer();
    m_PrimitiveCache.clear();
    m_PrimitiveCacheVertCount = 0;
    m_IsCacheUnshaded = false;
    // Atoms that were merged before they were shaded leave the cache's flag behind; from here the
    // container's entry in `m_UnshadedContainers` stands for them.
    Track(index);
}

bool PrimitiveCombiner::RemovePrimitive(int atomID, bool immediateRebuild) {
    // `extract` takes the entry out of the cache but keeps the member alive in `cached` for the
    // steps below.
    if (const auto cached = m_PrimitiveCache.extract(atomID)) {
        // The atoms around it were shaded with it there.
        ShowOwnMesh(atomID, cached.mapped());
        Moved(atomID, false);
        // `Moved` disturbs only the place recorded with a shade. An atom not shaded yet has none,
        // so its present bounds are noted here as well.
        if (cached.mapped().renderer) Disturb(PrimitiveContainer::BoundsOf(cached.mapped()));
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
    // Read before the lookup entry is erased, since `Track` needs it afterwards. `ContainerOf` has
    // just found the entry, so `[]` adds none.
    const int index = m_PrimitiveToContainerLookup[atomID];
    Moved(atomID, false);
    container->RemovePrimitive(atomID, immediateRebuild);
    m_PrimitiveToContainerLookup.erase(atomID);
    // Without an immediate rebuild the container is tracked later, when `RebuildContainersIfDirty`
    // finds it dirty and combines it.
    if (immediateRebuild) Track(index);
    return true;
}

void PrimitiveCombiner::ClearAll() {
    // The cached atoms outlive the combiner's hold on them, so they get their own meshes back
    // while `m_CacheMeshes` still knows which those are. `m_Holds` is left alone, so that a load
    // in progress keeps its `BeginHold` and `EndHold` paired.
    for (const auto& [atomID, member] : m_PrimitiveCache) ShowOwnMesh(atomID, member);
    m_CacheMeshes.clear();
    m_IsCacheUnshaded = false;
    for (PrimitiveContainer& container : m_Containers) container.CleanUp();
    m_Containers.clear();
    m_PrimitiveCache.clear();
    m_PrimitiveToContainerLookup.clear();
    m_PrimitiveCacheVertCount = 0;
    m_Shades.clear();
    m_UnshadedContainers.clear();
    m_Disturbed.clear();
}

void PrimitiveCombiner::RebuildContainersIfDirty() {
    for (int index = 0; index < std::ssize(m_Containers); ++index) {
        if (!m_Containers[index].IsDirty()) continue;
        m_Containers[index].CombineMeshIntoContainer();
        Track(index);
    }
}

void PrimitiveCombiner::RebuildAllContainers() {
    // With no shades left, `ShadeOf` gives each combine below nothing to use, and the shades are
    // found afresh in later runs.
    m_Shades.clear();
    for (int index = 0; index < std::ssize(m_Containers); ++index) {
        m_Containers[index].CombineMeshIntoContainer();
        Track(index);
    }
}

void PrimitiveCombiner::RebuildContainerForPrimitive(int atomID) {
    PrimitiveContainer* container = ContainerOf(atomID);
    if (!container) return;
    // The atom may have changed its shape.
    Moved(atomID, true);
    // Comes after `Moved`, so the combine no longer finds the atom's old shade. The neighbours
    // keep theirs until `Settle`.
    container->CombineMeshIntoContainer();
    Track(m_PrimitiveToContainerLookup[atomID]);
}

void PrimitiveCombiner::RebuildAffectedContainersForPrimitiveRoot(Kiln::Transform& sourceRoot) {
    for (const int atomID : FetchAtomIDsInChain(sourceRoot)) {
        Moved(atomID, true);
        // Only flagged here, so that a container holding ten atoms of the chain is combined once
        // and not ten times. Atoms still in the cache have no container and need only `Moved`.
        if (PrimitiveContainer* container = ContainerOf(atomID)) container->SetDirtyFlag();
    }
    RebuildContainersIfDirty();
}

void PrimitiveCombiner::Disturb(const Kiln::Bounds& where) {
    // The margin grows with the atom: a box with a diagonal of 10 is widened by 10 * 0.05 * 2 = 1.
    // Boxes pile up until `Settle`, so many edits cost one pass over the shades.
    const float reach = glm::length(where.Size()) * ContactShade::kNear * 2;
    m_Disturbed.push_back(where.Expanded(reach));
}

void PrimitiveCombiner::Settle() {
    if (m_Disturbed.empty()) return;
    // The exchange leaves `m_Disturbed` empty, so each box is settled once.
    const BoxIndex disturbed(std::exchange(m_Disturbed, {}));
    // The bounds compared are those the atom had when it was shaded. Its container is only marked
    // here; it gets new weights in `ShadeContacts`, once all its atoms are shaded again.
    std::erase_if(m_Shades, [&](const auto& entry) {
        if (!disturbed.AnyMeets(entry.second.bounds)) return false;
        if (m_PrimitiveCache.contains(entry.first)) m_IsCacheUnshaded = true;
        if (const auto container = m_PrimitiveToContainerLookup.find(entry.first);
            container != m_PrimitiveToContainerLookup.end()) {
            Unshaded(container->second);
        }
        return true;
    });
}

std::span<const std::uint8_t> PrimitiveCombiner::ShadeOf(int atomID, std::size_t vertices) const {
    const auto shade = m_Shades.find(atomID);
    // A shade made for another vertex count is as good as none: if a mesh goes from 24 vertices to
    // 36, its 24 weights no longer fit. The span returned points into `m_Shades` and ends with its
    // entry.
    if (shade == m_Shades.end() || shade->second.open.size() != vertices) return {};
    return shade->second.open;
}

void PrimitiveCombiner::Track(int index) {
    if (m_Containers[index].IsShaded()) {
        m_UnshadedContainers.erase(index);
    } else {
        Unshaded(index);
    }
}

void PrimitiveCombiner::Moved(int atomID, bool stands) {
    if (const auto shade = m_Shades.find(atomID); shade != m_Shades.end()) {
        // Copied, because the entry that holds it is erased on the next line.
        const Kiln::Bounds before = shade->second.bounds;
        m_Shades.erase(shade);
        Disturb(before);
    }
    if (!stands) return;
    const PrimitiveContainer* container = ContainerOf(atomID);
    // An atom is looked for in its container or else in the cache. An ID found in neither disturbs
    // nothing more.
    const PrimitiveContainer::Members& members = container ? container->Atoms() : m_PrimitiveCache;
    if (const auto member = members.find(atomID); member != members.end() && member->second.renderer) {
        Disturb(PrimitiveContainer::BoundsOf(member->second));
    }
}

void PrimitiveCombiner::ShadeContacts(int budget) {
    // The atoms of a load still to come would disturb what is shaded now.
    if (m_Holds > 0) return;
    // Must precede the test below, since settling is what marks containers and the cache as
    // unshaded.
    Settle();
    if (m_UnshadedContainers.empty() && !m_IsCacheUnshaded) return;
    // Every atom drawn, each container's members in their order, then the cache.
    std::vector<ContactShade::Solid> solids;
    std::vector<int> atomIDs;
    std::vector<std::size_t> vertices;  // kept apart, since a cached atom's mesh is replaced when it shows its shade
    // Half-open ranges into `solids`, one for each container and the last for the cache.
    // Containers of 3 and 2 drawn atoms with 4 in the cache give (0, 3), (3, 5) and (5, 9).
    std::vector<std::pair<std::size_t, std::size_t>> ranges(m_Containers.size() + 1);
    for (std::size_t index = 0; index <= m_Containers.size(); ++index) {
        ranges[index].first = solids.size();
        const bool cache = index == m_Containers.size();
        for (const auto& [atomID, member] : cache ? m_PrimitiveCache : m_Containers[index].Atoms()) {
            if (!member.renderer) continue;
            solids.push_back(PrimitiveContainer::SolidOf(member));
            atomIDs.push_back(atomID);
            vertices.push_back(solids.back().mesh->Vertices().size());
        }
        ranges[index].second = solids.size();
    }
    const auto missing = [&](std::size_t i) { return ShadeOf(atomIDs[i], vertices[i]).empty(); };

    // The atoms to shade now come first, so that the shade looks only at what is near them.
    std::vector<std::size_t> chosen;
    // The budget is shared by all the calls, as `chosen` keeps growing: with a budget of 512 and
    // 30 cached atoms missing, 482 are left for the containers, taken in order of their number.
    const auto choose = [&](const std::pair<std::size_t, std::size_t>& range) {
        for (std::size_t i = range.first; i < range.second && std::ssize(chosen) < budget; ++i) {
            if (missing(i)) chosen.push_back(i);
        }
    };
    if (m_IsCacheUnshaded) choose(ranges.back());
    for (const int index : m_UnshadedContainers) choose(ranges[index]);
    if (!chosen.empty()) {
        // `ContactShade` keeps a span over this vector, so it must outlive `shade` and stay
        // unchanged. The chosen atoms lead, which makes `results[k]` the shade of `chosen[k]`.
        std::vector<ContactShade::Solid> order;
        order.reserve(solids.size());
        std::vector<bool> taken(solids.size());
        for (const std::size_t i : chosen) {
            order.push_back(solids[i]);
            taken[i] = true;
        }
        for (std::size_t i = 0; i < solids.size(); ++i) {
            if (!taken[i]) order.push_back(solids[i]);
        }
        const ContactShade shade(order, chosen.size());
        std::vector<std::vector<std::uint8_t>> results(chosen.size());
        // Each result is sized beforehand, because shading fills the elements it finds and adds
        // none.
        for (std::size_t k = 0; k < chosen.size(); ++k) results[k].resize(vertices[chosen[k]]);
        shade.ShadeFirst(results);
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            const std::size_t i = chosen[k];
            m_Shades[atomIDs[i]] = {solids[i].mesh->LocalBounds().Transformed(solids[i].matrix), std::move(results[k])};
        }
        // Runs after the bounds above have been read, since showing a shade can replace a mesh
        // that `solids` points to. Those pointers are not used again below.
        for (const std::size_t i : chosen) {
            if (i >= ranges.back().first) ShowShade(atomIDs[i]);
        }
    }

    // A container is handed its shade once all its atoms have theirs; an atom in the cache shows its own at once.
    for (const int index : std::set<int>(m_UnshadedContainers)) {
        const bool complete =
            std::ranges::none_of(std::views::iota(ranges[index].first, ranges[index].second), missing);
        if (!complete) continue;
        m_Containers[index].Reshade();
        m_UnshadedContainers.erase(index);
    }
    // Stays true when the budget ran out before the cache was done, so that the next call carries
    // on.
    m_IsCacheUnshaded = std::ranges::any_of(std::views::iota(ranges.back().first, ranges.back().second), missing);
}

void PrimitiveCombiner::ShowShade(int atomID) {
    const auto member = m_PrimitiveCache.find(atomID);
    if (member == m_PrimitiveCache.end() || !member->second.renderer) return;
    Kiln::MeshRenderer& renderer = *member->second.renderer;
    // An atom that stands clear everywhere draws as it is.
    const auto known = m_Shades.find(atomID);
    if (known == m_Shades.end() || std::ranges::all_of(known->second.open, [](std::uint8_t w) { return w == 255; })) {
        return ShowOwnMesh(atomID, member->second);
    }
    // An empty entry is made the first time, and the renderer's present mesh becomes `own`. Later,
    // `own` changes only if the renderer shows something other than the last copy.
    auto& drawn = m_CacheMeshes[atomID];
    // The mesh that the atom was given, and not the copy that shows its shade.
    if (!drawn.shaded || renderer.SharedMesh() != drawn.shaded) drawn.own = renderer.SharedMesh();
    const Kiln::Mesh& own = *drawn.own;
    // The weights go on a new copy, so the atom's own mesh is never altered and can be given back
    // as it was.
    auto shaded = std::make_shared<Kiln::Mesh>(own.Name());
    shaded->SetVertices(own.Vertices());
    shaded->SetNormals(own.Normals());
    shaded->SetTangents(own.Tangents());
    shaded->SetUvs(own.Uvs());
    shaded->SetColors(own.Colors());
    shaded->SetIndices(own.Triangles(), own.IndexTopology());
    const std::span<const std::uint8_t> weights = ShadeOf(atomID, own.Vertices().size());
    shaded->SetWeights({weights.begin(), weights.end()});
    // Kept before the next line moves the pointer away. `ShowOwnMesh` compares against it to tell
    // whether the copy is still the mesh on show.
    drawn.shaded = shaded;
    renderer.SetSharedMesh(std::move(shaded));
}

void PrimitiveCombiner::ShowOwnMesh(int atomID, const PrimitiveContainer::Member& member) {
    const auto drawn = m_CacheMeshes.find(atomID);
    if (drawn == m_CacheMeshes.end()) return;
    // Unless the atom has been given another mesh since.
    if (member.renderer && member.renderer->SharedMesh() == drawn->second.shaded) {
        member.renderer->SetSharedMesh(drawn->second.own);
    }
    // Dropped even when the renderer shows another mesh by now: the one it was given since stays,
    // and both old ones are let go.
    m_CacheMeshes.erase(drawn);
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

// The pointer leads into `m_Containers`, so it must not be kept across a merge, which may add a
// container and move the others, or across `ClearAll`.
PrimitiveContainer* PrimitiveCombiner::ContainerOf(int atomID) {
    const auto entry = m_PrimitiveToContainerLookup.find(atomID);
    return entry == m_PrimitiveToContainerLookup.end() ? nullptr : &m_Containers[entry->second];
}

const PrimitiveContainer* PrimitiveCombiner::ContainerOf(int atomID) const {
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
    // Atom 7 in container 2 is written as "007 : 2" with the index padded to five characters,
    // which keeps the entries apart on their one line.
    for (const auto& [atomID, index] : m_PrimitiveToContainerLookup)
        text += fmt::format("{:03} : {:<5}", atomID, index);
    return text + "\n";
}
