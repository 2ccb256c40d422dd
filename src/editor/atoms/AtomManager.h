#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "editor/atoms/AtomElement.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class DynamicGroundMesh;
class EnvironmentManager;
class PrimitiveCombiner;
class UndoSystem;

namespace Kiln {
class Material;
struct RaycastHit;
}  // namespace Kiln

namespace TarvanicStudios::Orivale::AtomBehaviours {

class AtomMaterialManager;
class PlaceDefaultPrimitive;

/// Owns the atoms of the open design and of the clone area. Every edit records its undo point before it changes
/// anything; marking the design modified is the caller's job. A chain is an atom with all the atoms below it.
class AtomManager : public Kiln::Component {
    friend class ShadingHold;

public:
    /// The local Euler angles of an atom on the ground, which turn its height axis upwards.
    static constexpr Kiln::Vector3 m_TurnTableAlignment{270, 0, 0};

    AtomManager();
    ~AtomManager() override;

    Kiln::Transform& CreationRoot() const { return *_creationRoot; }
    Kiln::Transform& HiddenRoot() const { return *_RootHidden; }
    AtomMaterialManager* MaterialManager() const { return m_AtomMaterialManager; }
    EnvironmentManager* Environment() const { return m_EnvironmentManager; }

    int GetNumberOfAtoms() const { return _atomTotal; }
    float GetRequiredMemoryMB() const;
    std::string GetCombinerInfo() const;
    /// Whether the combined meshes still wait for some of their atoms to be shaded where they meet others.
    bool IsShadingContacts() const;
    void SetMeshCombinerStateFromSettings();
    void UpdateMaterials(const std::shared_ptr<Kiln::Material>& material);

    // Adding. These return the new atom, or null at the shape cap. `scale` is its scale in the world.

    Kiln::SceneObject* AddAtomToRoot(const Kiln::Vector3& position, PlatonicTypes shape, const Kiln::Vector3& scale);
    Kiln::SceneObject* AddAtomToPrimitive(const Kiln::RaycastHit& hit, Kiln::SceneObject& parent, PlatonicTypes shape,
                                          const Kiln::Vector3& scale, int upIndex, int offsetIndex, int rotationIndex);

    // Placing.

    /// Stands `target` on a triangle of the atom `parent`. The target's local space must be the world's.
    static void CalculateAtomPlacement(const Kiln::Transform& parent, int triangleIndex, Kiln::Transform& target,
                                       int upIndex, int offsetIndex, int rotationIndex);
    static void CalculateAtomPlacement(const Kiln::RaycastHit& hit, Kiln::Transform& target, int upIndex,
                                       int offsetIndex, int rotationIndex);
    /// In a debug build, logs and draws the placement data of one of the atom's own triangles.
    static void DebugAtomPlacement(const Kiln::Transform& atom, int triangleIndex);

    // Loading: no undo point, no cap and no ground refit until `LoadAtomComplete`. A load that puts its atoms in place
    // over several frames holds the shading of contacts back with a `ShadingHold`.

    /// `shape` must be one of the sixteen. The pose is local to `parent`: the creation root or an earlier atom.
    Kiln::Transform& LoadAtomToCreation(std::uint16_t saveID, PlatonicTypes shape, int faceIndex, int upIndex,
                                        int offsetIndex, int rotationIndex, const Kiln::Vector3& position,
                                        const Kiln::Vector3& eulerAngles, const Kiln::Vector3& scale,
                                        Kiln::Transform& parent);
    void LoadAtomComplete();
    void LoadAtomUpdateDynamicGround();

    // Changing. After any of these but the swap, rebuild the combined meshes of the atom's chain.

    void SwapVertexAttachmentPoint(Kiln::Transform& atom);
    void SwapToNextAlignment(Kiln::Transform& atom);
    void SwapToNextRotation(Kiln::Transform& atom, int steps);
    void ResetAtomProps(Kiln::Transform& atom);
    void SwapToAlternateMesh(Kiln::Transform& atom);
    /// Tapers the chain below the atom, level by level, down to the smallest shape size. It records no undo point.
    static void HierarchicalScaling(Kiln::Transform& atom);

    void RebuildAffectedPrimitiveCombinersForPrimitiveRoot(Kiln::Transform& atom);
    void RebuildPrimitiveCombinerForPrimitive(const Kiln::Transform& atom);
    void RebuildAllPrimitiveCombiners();

    // Erasing.

    /// Its children stay where they are and pass to its parent.
    void DeleteAtom(Kiln::Transform& atom);
    void DeleteAtomChain(Kiln::Transform& root);
    /// Records no undo point.
    void DeleteAllCreationAtoms();
    /// Empties the clone area, which also returns the tools to adding cubes.
    void DeleteAllHiddenAtoms();
    /// Takes a chain out of the design and into the clone area. Returns its size.
    int MoveChainToCloneArea(Kiln::Transform& root);
    /// `chain` is the root's chain if the caller has collected it already.
    void RemoveAtomChainFromCombiner(Kiln::Transform& root, std::span<Kiln::Transform* const> chain = {});
    static std::string Debug_LogChildrenOfAtom(Kiln::Transform& root, std::span<Kiln::Transform* const> chain,
                                               std::string_view message);
    void FixNumAtoms(int removed);

    // Copying a chain whose root lies in the clone area. These do not check the cap, and return the copy's root.

    Kiln::Transform& CloneAtomsToCreationBegin(Kiln::Transform& sourceRoot, Kiln::Transform& parent, int faceIndex,
                                               bool allowUndo);
    Kiln::Transform& CloneAtomsToCreationRoot(Kiln::Transform& sourceRoot);
    /// Copies a chain with its local poses and indices under a parent outside it. Finish with `LoadAtomComplete`.
    void CloneAtomsToCreation(const Kiln::Transform& source, Kiln::Transform& parent);

    /// A shape that belongs to no design.
    Kiln::SceneObject& CreateLooseAtom(PlatonicTypes shape, const Kiln::Vector3& position);
    /// Sets the atom's local pose to that of `parent` as the atom sees it.
    static void SetNewAtomTransform(Kiln::Transform& atom, const Kiln::Transform& parent);

private:
    /// How an atom stands on its parent; see `AtomElement`.
    struct Seat {
        int face = 0;
        int up = 0;
        int offset = 0;
        int rotation = 0;
    };
    /// Batched atoms wait in the combiner's cache until it is full or flushed.
    enum class Combine { Interactive, Batched };

    void OnCreate() override;
    /// Shades a run of what the last change left unshaded.
    void OnUpdate() override;

    bool IsAtCap() const;
    void RecordUndoPoint(const char* title);
    void RefitGround();

    void AdvanceUniqueID();
    Kiln::Transform& CreateAtomSceneObject(PlatonicTypes shape);
    /// Makes an object whose pose is final into an atom of the design, under the counter's present ID.
    void EnrolAtom(Kiln::Transform& atom, PlatonicTypes shape, const Seat& seat, Combine combine);
    static void AssignColliderToAtom(Kiln::SceneObject& atom, PlatonicTypes shape);
    void AddAtomComponentToAtomObject(Kiln::SceneObject& atom, std::uint16_t uid, PlatonicTypes shape,
                                      const Seat& seat);
    static void BuildVertexStreamPlanarMapping(Kiln::SceneObject& atom, PlatonicTypes shape);
    /// Takes atoms off the count and frees their IDs.
    void Discharge(std::span<Kiln::Transform* const> atoms);

    /// Places an atom on its parent anew, from the indices in its record.
    void Reseat(Kiln::Transform& atom);
    static int CalculateMaxChildDepth(Kiln::Transform& atom, int depth);
    static void TransformScaleChain(Kiln::Transform& root, float size, float step);

    Kiln::Transform& CloneFromCloneArea(Kiln::Transform& sourceRoot, const Kiln::Quaternion& rotation,
                                        Kiln::Transform& parent, const Seat& seat);

    std::unique_ptr<PrimitiveCombiner> _PrimitiveCombiner;
    Kiln::Ref<DynamicGroundMesh> m_DynamicGroundMesh;
    Kiln::Ref<UndoSystem> m_UndoSystem;
    Kiln::Ref<PlaceDefaultPrimitive> m_PlaceDefaultPrimitive;
    Kiln::Ref<AtomMaterialManager> m_AtomMaterialManager;
    Kiln::Ref<EnvironmentManager> m_EnvironmentManager;
    Kiln::Ref<Kiln::Transform> _creationRoot;
    Kiln::Ref<Kiln::Transform> _RootHidden;

    std::uint16_t _atomTotal = 0;  ///< The clone area does not count.
    std::uint16_t _uniqueID = 0;   ///< The last ID handed out.
    std::bitset<1 << 16> m_IDsInUse;
    std::int64_t _RuntimeMemoryBytes = 0;
    bool m_EnableMeshCombiner = false;
};

/// Holds the design's shading of contacts back from its making until it ends, so that a load that makes one lets go
/// however it ends: complete, failed, cancelled or with its scene.
class ShadingHold {
public:
    explicit ShadingHold(AtomManager& atoms);
    ShadingHold(const ShadingHold&) = delete;
    ShadingHold& operator=(const ShadingHold&) = delete;
    ~ShadingHold() { Release(); }
    void Release();

private:
    Kiln::Ref<AtomManager> m_Atoms;
};

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
