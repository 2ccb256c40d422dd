#pragma once

#include "engine/scene/Component.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {

class AtomManager;

/// Keeps the clone source: the one chain in the clone area, of which the attach tool makes copies.
class AtomCloneDetatch : public Kiln::Component {
public:
    /// Makes a chain the clone source and leaves a copy in its place. The clone area must be empty.
    void DetachAndClone(Kiln::Transform& root);

    bool CloneAvailable() const;
    /// Whether one more copy would reach the shape cap.
    bool WillClongingExceedMaxPrimitives() const;
    int GetNumAtomsInClone() const { return m_NumberOfAtomsInClone; }

    Kiln::Transform* clonedAtom() const { return m_ClonedAtom; }
    void SetClonedAtom(Kiln::Transform* atom) { m_ClonedAtom = atom; }
    /// The up index of the atom that the source stood on.
    int clonedUpIndex() const { return m_ClonedUpIndex; }
    void SetClonedUpIndex(int index) { m_ClonedUpIndex = index; }
    float clonedAtomCenterZ() const { return m_ClonedAtomCenterZ; }
    void SetClonedAtomCenterZ(float z) { m_ClonedAtomCenterZ = z; }

private:
    void OnCreate() override;

    Kiln::Ref<AtomManager> m_AtomManager;
    Kiln::Ref<Kiln::Transform> m_RootHidden;
    Kiln::Ref<Kiln::Transform> m_ClonedAtom;
    int m_ClonedUpIndex = 0;
    float m_ClonedAtomCenterZ = 0;
    int m_NumberOfAtomsInClone = 0;
};

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
