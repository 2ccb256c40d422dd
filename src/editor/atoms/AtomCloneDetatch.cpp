/*
 * Moves a chain from the design to the clone area, puts a copy where it stood, and remembers what
 * is needed to attach more copies. The facts about the source's parent are read while the chain
 * still hangs there. Only after the move can the copy be made, since copying expects its source in
 * the clone area.
 */
#include "editor/atoms/AtomCloneDetatch.h"

#include "editor/DesignerTags.h"
#include "editor/atoms/AtomManager.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {

using Features::ApplicationSettings::CustomSettings;
using Tarvanic::Orivale::Primitives::PlatonicDatabase;

void AtomCloneDetatch::OnCreate() {
    m_AtomManager = Kiln::FindComponent<AtomManager>();
    m_RootHidden = Kiln::FindWithTag(DesignerTags::kRootHidden)->Transform();
}

void AtomCloneDetatch::DetachAndClone(Kiln::Transform& root) {
    // Fetched before the move, which gives the root another parent; the copy is attached to this
    // one.
    Kiln::Transform& parent = *root.Parent();
    const AtomElement& source = AtomElement::Of(root);
    m_ClonedAtom = root;
    // An atom on the ground has the creation root as its parent, which is not an atom and has no
    // record to read, so 0 is used instead. This has to be settled before the move, because
    // IsOnGround looks at the present parent.
    m_ClonedUpIndex = source.IsOnGround() ? 0 : AtomElement::Of(parent)._upIndex;
    m_ClonedAtomCenterZ = PlatonicDatabase::GetPlatonicData(source._atomTypeID)._meshCenter.z;
    m_NumberOfAtomsInClone = m_AtomManager->MoveChainToCloneArea(root);

    // The stand-in keeps the source's indices with its pose, so the next tool used on it carries on from there.
    AtomElement& standIn =
        AtomElement::Of(m_AtomManager->CloneAtomsToCreationBegin(root, parent, source._parentFaceIndex, false));
    standIn._upIndex = source._upIndex;
    standIn._offsetIndex = source._offsetIndex;
    standIn._rotationIndex = source._rotationIndex;
}

bool AtomCloneDetatch::CloneAvailable() const {
    return m_RootHidden && m_RootHidden->ChildCount() > 0;
}

bool AtomCloneDetatch::WillClongingExceedMaxPrimitives() const {
    // Reaching the cap already counts: with a cap of 100 and a clone of 5, a design of 95 atoms
    // gives true and one of 94 gives false.
    return m_NumberOfAtomsInClone + m_AtomManager->GetNumberOfAtoms() >=
           CustomSettings::Settings().CapMaxNumberOfPrimitives;
}

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
