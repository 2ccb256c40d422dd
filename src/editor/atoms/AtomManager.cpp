/*
 * Creates atoms, enrols them in the design and keeps count of them, their IDs and their memory.
 * Adding and loading share one path: settle on a free ID, make the scene object, set its pose and
 * parent, then let EnrolAtom attach everything that makes it an atom. Adding also checks the cap,
 * records an undo point and refits the ground each time, while loading leaves the refit and the
 * flush of the combiner's cache to LoadAtomComplete. Loose atoms use the same object but skip the
 * enrolment. OnCreate has to run first, since it finds the roots and builds the shape database.
 */
#include "editor/atoms/AtomManager.h"

#include <fmt/format.h>

#include "editor/DesignerTags.h"
#include "editor/atoms/AtomLoose.h"
#include "editor/combiner/PrimitiveCombiner.h"
#include "editor/finish/AtomMaterialManager.h"
#include "editor/project/UndoSystem.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "editor/tools/PlaceDefaultPrimitive.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "presentation/stage/DynamicGroundMesh.h"
#include "presentation/stage/EnvironmentManager.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {

using Features::ApplicationSettings::CustomSettings;
using Tarvanic::Orivale::Primitives::PlatonicDatabase;

// Defined here because the header only declares PrimitiveCombiner, and destroying a unique_ptr
// needs the complete type.
AtomManager::AtomManager() = default;
AtomManager::~AtomManager() = default;

void AtomManager::OnCreate() {
    SetMeshCombinerStateFromSettings();
    m_AtomMaterialManager = Kiln::FindComponent<AtomMaterialManager>();
    m_DynamicGroundMesh = Kiln::FindComponent<DynamicGroundMesh>();
    m_UndoSystem = Kiln::FindComponent<UndoSystem>();
    m_PlaceDefaultPrimitive = Kiln::FindComponent<PlaceDefaultPrimitive>();
    m_EnvironmentManager = Kiln::FindComponent<EnvironmentManager>();
    // Needs the material manager found above. The combiner is made even when the setting is off,
    // so UpdateMaterials can use it without a check and the setting can be switched on later.
    _PrimitiveCombiner = std::make_unique<PrimitiveCombiner>(m_AtomMaterialManager);
    PlatonicDatabase::Build_PlatonicDatabase();
    _creationRoot = Kiln::FindWithTag(DesignerTags::kRootCreation)->Transform();
    _RootHidden = Kiln::FindWithTag(DesignerTags::kRootHidden)->Transform();
}

void AtomManager::SetMeshCombinerStateFromSettings() {
    // Only copies the setting. Combined meshes that exist already are neither built nor removed
    // here.
    m_EnableMeshCombiner = CustomSettings::Settings().EnablePrimitiveCombiner;
}

float AtomManager::GetRequiredMemoryMB() const {
    return static_cast<float>(_RuntimeMemoryBytes) / (1 << 20);
}

std::string AtomManager::GetCombinerInfo() const {
    return m_EnableMeshCombiner ? _PrimitiveCombiner->GetCombinerInfo() : "PrimitiveCombiner is not active";
}

void AtomManager::UpdateMaterials(const std::shared_ptr<Kiln::Material>& material) {
    // The clone area is included so that copies made from it later match the rest of the design.
    for (const Kiln::Transform* root : {&CreationRoot(), &HiddenRoot()}) {
        for (auto* renderer : root->Object().GetComponentsInChildren<Kiln::MeshRenderer>()) {
            renderer->SetSharedMaterial(material);
        }
    }
    _PrimitiveCombiner->UpdateMaterials(material);
}

Kiln::SceneObject* AtomManager::AddAtomToRoot(const Kiln::Vector3& position, PlatonicTypes shape,
                                              const Kiln::Vector3& scale) {
    // Tested before the undo point is recorded, so a refused shape leaves no empty step in the
    // undo history.
    if (IsAtCap()) return nullptr;
    RecordUndoPoint("AddAtomToRoot");
    AdvanceUniqueID();
    Kiln::Transform& atom = CreateAtomSceneObject(shape);
    atom.SetLocalPosition(position);
    atom.SetLocalEulerAngles(m_TurnTableAlignment);
    atom.SetLocalScale(scale);
    atom.SetParent(&CreationRoot());
    EnrolAtom(atom, shape, {.face = AtomElement::kOnGround, .up = AtomElement::kOnGround}, Combine::Interactive);
    RefitGround();
    return &atom.Object();
}

Kiln::SceneObject* AtomManager::AddAtomToPrimitive(const Kiln::RaycastHit& hit, Kiln::SceneObject& parent,
                                                   PlatonicTypes shape, const Kiln::Vector3& scale, int upIndex,
                                                   int offsetIndex, int rotationIndex) {
    if (IsAtCap()) return nullptr;
    RecordUndoPoint("AddAtomToPrimitive");
    // Comes before the object is made, because both the object's name and its record take the
    // counter's present value.
    AdvanceUniqueID();
    Kiln::Transform& atom = CreateAtomSceneObject(shape);
    // Placement works in world space, so it is done while the atom has no parent yet. The scale is
    // set before the parent for the same reason.
    CalculateAtomPlacement(hit, atom, upIndex, offsetIndex, rotationIndex);
    atom.SetLocalScale(scale);
    atom.SetParent(&parent.Transform());
    EnrolAtom(atom, shape, {hit.triangleIndex, upIndex, offsetIndex, rotationIndex}, Combine::Interactive);
    RefitGround();
    return &atom.Object();
}

Kiln::Transform& AtomManager::LoadAtomToCreation(std::uint16_t saveID, PlatonicTypes shape, int faceIndex, int upIndex,
                                                 int offsetIndex, int rotationIndex, const Kiln::Vector3& position,
                                                 const Kiln::Vector3& eulerAngles, const Kiln::Vector3& scale,
                                                 Kiln::Transform& parent) {
    // Keeps the saved ID if it is free. If 7 is asked for and taken, the search goes on from 8, so
    // the atom's ID may differ from the one in the file. Later atoms are numbered from wherever
    // this leaves the counter.
    _uniqueID = saveID;
    if (m_IDsInUse[_uniqueID]) AdvanceUniqueID();
    Kiln::Transform& atom = CreateAtomSceneObject(shape);
    // The saved pose is relative to the parent, so the parent is set first and the pose after it,
    // the reverse of adding.
    atom.SetParent(&parent, Kiln::Keep::LocalPose);
    atom.SetLocalPosition(position);
    atom.SetLocalEulerAngles(eulerAngles);
    atom.SetLocalScale(scale);
    EnrolAtom(atom, shape, {faceIndex, upIndex, offsetIndex, rotationIndex}, Combine::Batched);
    return atom;
}

bool AtomManager::IsShadingContacts() const {
    return m_EnableMeshCombiner && _PrimitiveCombiner->IsShadingContacts();
}

void AtomManager::OnUpdate() {
    if (IsShadingContacts()) _PrimitiveCombiner->ShadeContacts();
}

void AtomManager::LoadAtomComplete() {
    // Batched atoms may still be waiting in the combiner's cache, and this flushes them into the
    // combined meshes.
    if (m_EnableMeshCombiner) _PrimitiveCombiner->AppendPrimitiveCacheToContainer();
    RefitGround();
}

ShadingHold::ShadingHold(AtomManager& atoms) : m_Atoms(&atoms) {
    // The combiner does not exist until OnCreate has run, hence the check.
    if (atoms._PrimitiveCombiner) atoms._PrimitiveCombiner->BeginHold();
}

void ShadingHold::Release() {
    if (m_Atoms && m_Atoms->_PrimitiveCombiner) m_Atoms->_PrimitiveCombiner->EndHold();
    // Makes a second call do nothing, so the destructor does not end the hold again after an
    // explicit Release.
    m_Atoms = nullptr;
}

void AtomManager::LoadAtomUpdateDynamicGround() {
    RefitGround();
}

void AtomManager::RebuildAffectedPrimitiveCombinersForPrimitiveRoot(Kiln::Transform& atom) {
    if (m_EnableMeshCombiner) _PrimitiveCombiner->RebuildAffectedContainersForPrimitiveRoot(atom);
    RefitGround();
}

void AtomManager::RebuildPrimitiveCombinerForPrimitive(const Kiln::Transform& atom) {
    // The combiner knows its atoms by ID, so the atom must have been enrolled.
    if (m_EnableMeshCombiner) _PrimitiveCombiner->RebuildContainerForPrimitive(AtomElement::Of(atom)._atomUID);
    RefitGround();
}

void AtomManager::RebuildAllPrimitiveCombiners() {
    if (m_EnableMeshCombiner) _PrimitiveCombiner->RebuildAllContainers();
    RefitGround();
}

Kiln::SceneObject& AtomManager::CreateLooseAtom(PlatonicTypes shape, const Kiln::Vector3& position) {
    Kiln::SceneObject& atom = CreateAtomSceneObject(shape).Object();
    // Replaces the tag for placed atoms that CreateAtomSceneObject has just set. A loose atom gets
    // no AtomElement, claims no ID and is not counted towards the cap; its shape is kept in
    // AtomLoose instead.
    atom.SetTag(DesignerTags::kLooseAtom);
    atom.Transform().SetLocalPosition(position);
    AssignColliderToAtom(atom, shape);
    auto& loose = atom.AddComponent<AtomLoose>();
    loose.m_AtomType = shape;
    loose.m_MeshCenter = PlatonicDatabase::GetPlatonicData(shape)._meshCenter;
    return atom;
}

void AtomManager::SetNewAtomTransform(Kiln::Transform& atom, const Kiln::Transform& parent) {
    // Maps the parent's space into the atom's: columns 0 to 2 are the parent's axes and column 3
    // its origin, as the atom sees them. With neither turned nor scaled, an atom at x = 2 and a
    // parent at x = 5 give a position of x = 3. The whole matrix is taken before the first setter,
    // since each setter changes the atom's own matrix.
    const Kiln::Matrix4 pose = atom.WorldToLocal() * parent.LocalToWorld();
    atom.SetLocalPosition(pose[3]);
    atom.SetLocalRotation(Kiln::LookRotation(pose[2], pose[1]));
    // The length of each axis column is the scale along that axis.
    atom.SetLocalScale({glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2])});
}

bool AtomManager::IsAtCap() const {
    // The second test protects the 16-bit count, which would wrap to 0 at the next atom. It also
    // leaves a free ID for AdvanceUniqueID, whose loop ends only when it finds one.
    return _atomTotal >= CustomSettings::Settings().CapMaxNumberOfPrimitives || _atomTotal == UINT16_MAX;
}

void AtomManager::RecordUndoPoint(const char* title) {
    if (m_UndoSystem) m_UndoSystem->CreateAnUndoPoint(title);
}

void AtomManager::RefitGround() {
    if (m_DynamicGroundMesh) m_DynamicGroundMesh->UpdateGroundMeshes();
}

void AtomManager::AdvanceUniqueID() {
    // The next number may be taken: the counter wraps, and a file may list its atoms in any order.
    do {
        ++_uniqueID;
    } while (m_IDsInUse[_uniqueID]);
}

Kiln::Transform& AtomManager::CreateAtomSceneObject(PlatonicTypes shape) {
    const auto& mesh = PlatonicDatabase::GetPlatonicData(shape).Get_VisualMesh();
    Kiln::SceneObject& atom = Kiln::CreateObject(fmt::format("{}_{}", ToString(shape), _uniqueID));
    atom.SetTag(DesignerTags::kPlacedAtom);
    atom.AddComponent<Kiln::MeshRenderer>(
        mesh, m_AtomMaterialManager->GetAtomMaterialByIndex(CustomSettings::Settings().CurrentMaterialIndex));
    return atom.Transform();
}

// The order matters. The record comes first because the texture mapping is stored in it, and the
// combiner comes last so that it receives the object with its final mesh. The mapping reads the
// world pose, which is why pose and parent must be set before this call.
void AtomManager::EnrolAtom(Kiln::Transform& atom, PlatonicTypes shape, const Seat& seat, Combine combine) {
    Kiln::SceneObject& object = atom.Object();
    AddAtomComponentToAtomObject(object, _uniqueID, shape, seat);
    AssignColliderToAtom(object, shape);
    BuildVertexStreamPlanarMapping(object, shape);
    if (m_EnableMeshCombiner) _PrimitiveCombiner->AddPrimitive(_uniqueID, object, combine == Combine::Batched);
}

void AtomManager::AssignColliderToAtom(Kiln::SceneObject& atom, PlatonicTypes shape) {
    atom.AddComponent<Kiln::MeshCollider>(PlatonicDatabase::GetPlatonicData(shape).Get_CollisionMesh());
}

void AtomManager::AddAtomComponentToAtomObject(Kiln::SceneObject& atom, std::uint16_t uid, PlatonicTypes shape,
                                               const Seat& seat) {
    atom.SetLayer(DesignerLayers::kPrimitivesCreation);
    auto& record = atom.AddComponent<AtomElement>();
    record._atomUID = uid;
    record._atomTypeID = shape;
    record._parentFaceIndex = seat.face;
    record._upIndex = seat.up;
    record._offsetIndex = seat.offset;
    record._rotationIndex = seat.rotation;
    // Marks the ID as taken in the same step that counts the atom, so the set of IDs and the total
    // stay in agreement.
    m_IDsInUse.set(uid);
    ++_atomTotal;
    _RuntimeMemoryBytes += PlatonicDatabase::GetPlatonicData(shape)._memoryBytesRequired;
}

void AtomManager::BuildVertexStreamPlanarMapping(Kiln::SceneObject& atom, PlatonicTypes shape) {
    // Without planar streams the renderer keeps the mesh shared by all atoms of the shape, and the
    // record's own mesh stays null.
    if (!CustomSettings::Settings().EnableMeshPlanarStreams) return;
    AtomElement& record = AtomElement::Of(atom.Transform());
    record.ReprojectUVVertexStream(*PlatonicDatabase::GetPlatonicData(shape).Get_VisualMesh(), atom.Transform());
    // The record and the renderer are given the same mesh, so a new projection must be handed to
    // the renderer again, as here.
    atom.GetComponent<Kiln::MeshRenderer>()->SetSharedMesh(record._additionalVertexStreamMesh);
}

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
