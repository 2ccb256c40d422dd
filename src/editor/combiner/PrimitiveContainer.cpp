/*
 * Draws a group of atoms through one renderer by merging their meshes, placed in world space, into
 * a single mesh. Membership changes only edit a table and a running vertex count; the picture
 * changes when a combine rebuilds everything from that table. The combine also records the order
 * and vertex count of what it merged, which lets the shade weights be rewritten later without
 * merging again. When the static combiner setting is on, the engine's static batch takes the
 * atoms' renderers instead and the container's own mesh stays empty.
 */
#include "editor/combiner/PrimitiveContainer.h"

#include <algorithm>
#include <vector>

#include "editor/atoms/AtomElement.h"
#include "editor/finish/AtomMaterialManager.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"

namespace {

using Tarvanic::Orivale::Primitives::PlatonicDatabase;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Orivale::AtomBehaviours::AtomElement;

}  // namespace

// The result borrows raw pointers to the atom's mesh and to the database's hull, so it must not be
// kept longer than either of them.
ContactShade::Solid PrimitiveContainer::SolidOf(const Member& atom) {
    const auto shape = AtomElement::Of(atom.renderer->Transform())._atomTypeID;
    return {atom.renderer->SharedMesh().get(), atom.renderer->Transform().LocalToWorld(),
            &PlatonicDatabase::GetPlatonicData(shape).Get_Hull()};
}

Kiln::Bounds PrimitiveContainer::BoundsOf(const Member& atom) {
    return atom.renderer->SharedMesh()->LocalBounds().Transformed(atom.renderer->Transform().LocalToWorld());
}

// The count is taken from the shape's database entry, not from the mesh in use. Because it is
// stored here, `RemovePrimitive` subtracts exactly what `AddPrimitive` added, even if the renderer
// has gone by then.
PrimitiveContainer::Member::Member(Kiln::SceneObject& atom)
    : renderer(atom.GetComponent<Kiln::MeshRenderer>()),
      vertexCount(PlatonicDatabase::GetPlatonicData(AtomElement::Of(atom.Transform())._atomTypeID)._meshVertexCount) {}

std::string PrimitiveContainer::List(const Members& members) {
    std::string text;
    for (const auto& [atomID, member] : members) {
        // Atom 7 named "Cube" becomes "007 : Cube" with the name padded to 20 characters. The
        // padding is what separates one entry from the next, and a longer name is not cut.
        text += fmt::format("{:03} : {:<20}", atomID, member.renderer ? member.renderer->Name() : "NULL");
    }
    return text;
}

PrimitiveContainer::PrimitiveContainer(int index, MaterialManager* atomMaterialManager, ShadeOf shadeOf)
    : m_AtomMaterialManager(atomMaterialManager), m_ShadeOf(std::move(shadeOf)), m_ContainerRef(index) {
    const std::string name = fmt::format("MeshContainer {}", index);
    m_Renderer = Kiln::CreateObject(name).AddComponent<Kiln::MeshRenderer>(std::make_shared<Kiln::Mesh>(name), nullptr);
    m_Renderer->Object().SetTag(kTag);
    // The mesh is still empty and the material null, so the renderer stays off until a combine has
    // filled in both.
    m_Renderer->SetEnabled(false);
}

// Leaves the dirty flag as it was, so a caller that relies on `CombineMeshIfDirty` to merge the
// new atom has to set the flag itself.
void PrimitiveContainer::AddPrimitive(int atomID, const Member& atom) {
    const std::string& name = atom.renderer->Name();
    if (CustomSettings::Settings().LogPerAtomIO)
        Kiln::Log::Info("PrimitiveContainer Atom ID: {}  Name: {}", atomID, name);
    // `emplace` never replaces an entry: a repeated ID keeps the first member, and the early
    // return keeps its vertices from being counted twice.
    if (!m_ContainerSceneObjectTable.emplace(atomID, atom).second) {
        return Kiln::Log::Warning("AddPrimitive: Primitive already exists {}  {}", atomID, name);
    }
    m_VertexCount += atom.vertexCount;
}

void PrimitiveContainer::RemovePrimitive(int atomID, bool immediateRebuild) {
    // `extract` hands over the map node, which keeps the member alive to the end of this method
    // although the table no longer holds it.
    const auto entry = m_ContainerSceneObjectTable.extract(atomID);
    if (!entry) return Kiln::Log::Warning("RemovePrimitive: Primitive Does Not Exist {}", atomID);
    const Member& atom = entry.mapped();
    if (atom.renderer) {
        // A combine may have switched this renderer off, so the atom has to be told to draw itself
        // again.
        atom.renderer->SetEnabled(true);
        if (auto* batch = m_Renderer->GetComponent<Kiln::StaticBatch>()) batch->Remove(*atom.renderer);
    }
    m_VertexCount -= atom.vertexCount;
    m_IsDirty = true;
    // Without an immediate rebuild, the merged mesh keeps the atom's geometry until the next
    // combine.
    if (immediateRebuild) CombineMeshIntoContainer();
}

bool PrimitiveContainer::IsAnyPrimitiveInContianer(std::span<const int> atomIDs) const {
    return std::ranges::any_of(atomIDs, [this](int atomID) { return IsPrimitiveInContiner(atomID); });
}

void PrimitiveContainer::CombineMeshIfDirty() {
    if (m_IsDirty) CombineMeshIntoContainer();
}

void PrimitiveContainer::CombineMeshIntoContainer() {
    // Cleared before the early return below, so an emptied container does not rebuild and warn
    // again at each `CombineMeshIfDirty`.
    m_IsDirty = false;
    // Comes before the check for an empty table, so that removing the last atom also takes its
    // geometry off the screen.
    ClearContainerMesh();
    m_Combined.clear();
    m_IsShaded = true;
    if (m_ContainerSceneObjectTable.empty()) {
        return Kiln::Log::Warning("PrimitiveContainer: {} CombineMeshIntoContainer: No SceneObjects In Dictionary",
                                  m_Renderer->Name());
    }

    const auto& settings = CustomSettings::Settings();
    std::vector<Kiln::MeshPlacement> parts;
    std::vector<Kiln::MeshRenderer*> renderers;
    for (const auto& [atomID, atom] : m_ContainerSceneObjectTable) {
        if (!atom.renderer) {
            Kiln::Log::Warning("PrimitiveContainer: CombineMeshIntoContainer: SceneObject does not exist {}", atomID);
            continue;
        }
        // Off when the container's own mesh will draw the atom, which would otherwise appear
        // twice; on when the static batch is to take it over.
        atom.renderer->SetEnabled(settings.EnableStaticCombiner);
        renderers.push_back(atom.renderer);
        // This is the atom's planar stream where it has one, and otherwise its shape's visual mesh.
        const Kiln::Mesh* own = atom.renderer->SharedMesh().get();
        // An empty `std::function` throws when called, hence the test. An empty span stands for an
        // atom that has no shade yet.
        const auto shade = m_ShadeOf ? m_ShadeOf(atomID, own->Vertices().size()) : std::span<const std::uint8_t>{};
        m_IsShaded = m_IsShaded && !shade.empty();
        parts.push_back({own, atom.renderer->Transform().LocalToWorld(), shade});
        // Must be appended in step with `parts`, since `Reshade` relies on this order to find each
        // atom's vertices.
        m_Combined.emplace_back(atomID, own->Vertices().size());
    }
    // The engine's static batch combines the atoms with their own materials and draws them in their stead.
    if (settings.EnableStaticCombiner)
        return m_Renderer->Object().GetOrAddComponent<Kiln::StaticBatch>().Combine(renderers);

    // Only the container's own mesh gets this far; with the static combiner the method has
    // returned and this renderer stays off.
    Kiln::Mesh& mesh = *m_Renderer->SharedMesh();
    mesh.Combine(parts);
    if (settings.EnableMeshUploadData) mesh.Upload(true);
    UpdateMaterial(m_AtomMaterialManager->GetAtomMaterialByIndex(settings.CurrentMaterialIndex));
    m_Renderer->SetEnabled(true);
}

// Rebuilds the whole weight array in merge order. With members of 4 and 3 vertices, of which the
// second has no shade, it holds 4 kept weights and then three of 255, and the result is false.
bool PrimitiveContainer::Reshade() {
    std::vector<std::uint8_t> weights;
    m_IsShaded = true;
    for (const auto& [atomID, vertices] : m_Combined) {
        const auto shade = m_ShadeOf ? m_ShadeOf(atomID, vertices) : std::span<const std::uint8_t>{};
        if (shade.empty()) {
            m_IsShaded = false;
            weights.insert(weights.end(), vertices, std::uint8_t{255});
        } else {
            weights.insert(weights.end(), shade.begin(), shade.end());
        }
    }
    Kiln::Mesh& mesh = *m_Renderer->SharedMesh();
    // The weights must match the mesh one for one. The sizes differ if the mesh was cleared after
    // the last combine or if a shade has another length than its atom's mesh; then the old weights
    // stay, though the returned flag is still up to date.
    if (std::ssize(weights) == mesh.VertexCount() && !CustomSettings::Settings().EnableStaticCombiner) {
        mesh.SetWeights(std::move(weights));
    }
    return m_IsShaded;
}

// Touches only what is drawn. The members and the merge record remain, so a later combine can
// restore the picture.
void PrimitiveContainer::ClearContainerMesh() {
    if (auto* batch = m_Renderer->GetComponent<Kiln::StaticBatch>()) batch->Release();
    m_Renderer->SharedMesh()->Clear();
    m_Renderer->SetEnabled(false);
}

void PrimitiveContainer::UpdateMaterial(const std::shared_ptr<Kiln::Material>& material) {
    m_Renderer->SetSharedMaterial(material);
}

void PrimitiveContainer::CleanUp() {
    m_ContainerSceneObjectTable.clear();
    m_Combined.clear();
    m_VertexCount = 0;
    // The scene object may already be gone, so the tables are emptied first and the rest is
    // skipped.
    if (!m_Renderer) return;
    ClearContainerMesh();  // frees its buffers now, before a load fills new ones
    Kiln::DestroyNow(m_Renderer->Object());
}

std::string PrimitiveContainer::GetContainerInfo() const {
    return fmt::format("Container: {}  Primitives: {}  Vertices: {}  Dirty: {}\n", m_ContainerRef,
                       GetNumberOfPrimitives(), m_VertexCount, m_IsDirty ? "True" : "False");
}

std::string PrimitiveContainer::LogCaches(std::string_view title) const {
    return fmt::format("{}: m_ContainerSceneObjectTable: {} Count: {}\n{}\n", title, m_ContainerRef,
                       GetNumberOfPrimitives(), List(m_ContainerSceneObjectTable));
}
