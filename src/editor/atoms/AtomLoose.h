#pragma once

#include "editor/atoms/AtomElement.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {

/// A shape outside the design, which is put back above the ground when it falls off.
class AtomLoose : public Kiln::Component {
public:
    PlatonicTypes m_AtomType = PlatonicTypes::None;
    Kiln::Vector3 m_MeshCenter;
    bool m_IsKinematic = false;  ///< While it is held it may go anywhere.

private:
    void OnLateUpdate() override {
        if (!m_IsKinematic && Transform().LocalPosition().y < -2) Transform().SetLocalPosition({-10, 4, 0});
    }
};

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
