/*
 * Removes, parks and copies atoms together with the chains below them. Deleting a chain and
 * parking one share the same bookkeeping: the chain is collected, its ids and count are given back
 * through Discharge, and the combiner drops its geometry. Copying starts from a root in the clone
 * area: CloneFromCloneArea makes the new root, CloneAtomsToCreation walks the descendants, and
 * LoadAtomComplete closes the batch. Ids are read from the atoms' own records, so the bookkeeping
 * has to run before the objects are destroyed.
 */
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "editor/DesignerTags.h"
#include "editor/atoms/AtomChains.h"
#include "editor/atoms/AtomManager.h"
#include "editor/combiner/PrimitiveCombiner.h"
#include "editor/tools/PlaceDefaultPrimitive.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {
namespace {

/// From the back, where leaving the list of children costs nothing.
void DestroyChildren(const Kiln::Transform& parent) {
    while (parent.ChildCount() > 0) Kiln::DestroyNow(parent.Children().back()->Object());
}

void SetLocalPose(Kiln::Transform& atom, const Kiln::Transform& source, const Kiln::Quaternion& rotation) {
    atom.SetLocalPosition(source.LocalPosition());
    atom.SetLocalRotation(rotation);
    atom.SetLocalScale(source.LocalScale());
}

}  // namespace

void AtomManager::DeleteAtom(Kiln::Transform& atom) {
    RecordUndoPoint("DeleteAtom");
    // The list is copied first because SetParent changes the list being walked. The children move
    // up to the atom's own parent but keep their recorded face index, which was chosen on the
    // deleted atom.
    for (Kiln::Transform* child : std::vector(atom.Children())) child->SetParent(atom.Parent());
    if (m_EnableMeshCombiner) _PrimitiveCombiner->RemovePrimitive(AtomElement::Of(atom)._atomUID, true);
    Discharge(std::array{&atom});
    Kiln::DestroyNow(atom.Object());
    RefitGround();
}

void AtomManager::DeleteAtomChain(Kiln::Transform& root) {
    RecordUndoPoint("DeleteAtomChain");
    const std::vector<Kiln::Transform*> chain = AtomChains::Collect(root);
    Discharge(chain);
    RemoveAtomChainFromCombiner(root, chain);
    Kiln::DestroyNow(root.Object());
    RefitGround();
}

void AtomManager::DeleteAllCreationAtoms() {
    // State is cleared wholesale, not atom by atom: the id counter and the set of used ids go back
    // together, so numbering restarts with no id still marked.
    _PrimitiveCombiner->ClearAll();
    _atomTotal = 0;
    _uniqueID = 0;
    _RuntimeMemoryBytes = 0;
    m_IDsInUse.reset();
    DestroyChildren(CreationRoot());
}

void AtomManager::DeleteAllHiddenAtoms() {
    DestroyChildren(HiddenRoot());
    if (m_PlaceDefaultPrimitive) m_PlaceDefaultPrimitive->SetPrimitive(PlatonicTypes::HexahedronSolid);
}

int AtomManager::MoveChainToCloneArea(Kiln::Transform& root) {
    const std::vector<Kiln::Transform*> chain = AtomChains::Collect(root);
    root.SetParent(&HiddenRoot());
    for (const Kiln::Transform* atom : chain) atom->Object().SetLayer(DesignerLayers::kPrimitivesHidden);
    RemoveAtomChainFromCombiner(root, chain);
    // Parked atoms stay alive as templates but give up their ids and their place in the total;
    // copies made from them later go through AdvanceUniqueID and EnrolAtom themselves.
    Discharge(chain);
    return static_cast<int>(chain.size());
}

void AtomManager::RemoveAtomChainFromCombiner(Kiln::Transform& root, std::span<Kiln::Transform* const> chain) {
    if (!m_EnableMeshCombiner) return;
    if (chain.empty()) return RemoveAtomChainFromCombiner(root, AtomChains::Collect(root));
    bool removedAll = true;
    for (const Kiln::Transform* atom : chain) {
        // The &= does not short-circuit, so the remaining atoms are still removed after one
        // failure. Passing false goes with the single rebuild after the loop, where DeleteAtom
        // passes true for its lone atom.
        removedAll &= _PrimitiveCombiner->RemovePrimitive(AtomElement::Of(*atom)._atomUID, false);
    }
    _PrimitiveCombiner->RebuildContainersIfDirty();
    if (!removedAll) {
        Kiln::Log::Warning("{}", Debug_LogChildrenOfAtom(root, chain, "AtomManager: RemoveAtomChainFromCombiner"));
    }
}

std::string AtomManager::Debug_LogChildrenOfAtom(Kiln::Transform& root, std::span<Kiln::Transform* const> chain,
                                                 std::string_view message) {
    if (chain.empty()) return Debug_LogChildrenOfAtom(root, AtomChains::Collect(root), message);
    std::string text =
        fmt::format("{} -- NumAtoms: {}\nsourceAtom: {}\n", message, chain.size(), AtomElement::Of(root).ToString());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        fmt::format_to(std::back_inserter(text), "{}  Atom: {}\n", i, AtomElement::Of(*chain[i]).ToString());
    }
    return text;
}

void AtomManager::FixNumAtoms(int removed) {
    // The subtraction is done in int and cut to 16 bits: 10 less 3 gives 7, while 2 less 3 would
    // give 65535, so callers must not remove more atoms than were counted.
    _atomTotal = static_cast<std::uint16_t>(_atomTotal - removed);
}

void AtomManager::Discharge(std::span<Kiln::Transform* const> atoms) {
    for (const Kiln::Transform* atom : atoms) m_IDsInUse.reset(AtomElement::Of(*atom)._atomUID);
    FixNumAtoms(static_cast<int>(atoms.size()));
}

Kiln::Transform& AtomManager::CloneAtomsToCreationBegin(Kiln::Transform& sourceRoot, Kiln::Transform& parent,
                                                        int faceIndex, bool allowUndo) {
    if (allowUndo) RecordUndoPoint("CloneAtomsToCreationBegin");
    const bool onGround = &parent == &CreationRoot();
    return CloneFromCloneArea(sourceRoot, onGround ? Kiln::Euler(m_TurnTableAlignment) : sourceRoot.LocalRotation(),
                              parent, {.face = faceIndex});
}

Kiln::Transform& AtomManager::CloneAtomsToCreationRoot(Kiln::Transform& sourceRoot) {
    RecordUndoPoint("CloneAtomsToCreationRoot");
    constexpr int kNone = AtomElement::kOnGround;
    return CloneFromCloneArea(sourceRoot, sourceRoot.LocalRotation(), CreationRoot(),
                              {.face = kNone, .up = kNone, .offset = kNone});
}

Kiln::Transform& AtomManager::CloneFromCloneArea(Kiln::Transform& sourceRoot, const Kiln::Quaternion& rotation,
                                                 Kiln::Transform& parent, const Seat& seat) {
    const PlatonicTypes shape = AtomElement::Of(sourceRoot)._atomTypeID;
    AdvanceUniqueID();
    Kiln::Transform& copy = CreateAtomSceneObject(shape);
    SetLocalPose(copy, sourceRoot, rotation);  // in the clone area, a local pose is a world pose
    // The pose is set before the parent here, and the other way round for descendants, whose local
    // pose is relative to the copied parent.
    copy.SetParent(&parent);
    EnrolAtom(copy, shape, seat, Combine::Batched);
    for (Kiln::Transform* child : sourceRoot.Children()) CloneAtomsToCreation(*child, copy);
    LoadAtomComplete();
    return copy;
}

void AtomManager::CloneAtomsToCreation(const Kiln::Transform& source, Kiln::Transform& parent) {
    for (std::vector pending{std::pair{&source, &parent}}; !pending.empty();) {
        // Copied out by value, since pop_back destroys the entry.
        const auto [original, newParent] = pending.back();
        pending.pop_back();
        const AtomElement& record = AtomElement::Of(*original);
        AdvanceUniqueID();
        Kiln::Transform& copy = CreateAtomSceneObject(record._atomTypeID);
        copy.SetParent(newParent, Kiln::Keep::LocalPose);
        SetLocalPose(copy, *original, original->LocalRotation());
        EnrolAtom(copy, record._atomTypeID,
                  {record._parentFaceIndex, record._upIndex, record._offsetIndex, record._rotationIndex},
                  Combine::Batched);
        // Pushed last to first, so that the first child is popped first: for children A, B and C,
        // where A has a child D, the copies are made in the order A, D, B, C.
        for (int i = original->ChildCount() - 1; i >= 0; --i) pending.emplace_back(&original->Child(i), &copy);
    }
}

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
