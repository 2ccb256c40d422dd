#pragma once

#include "editor/atoms/AtomElement.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {

/// A test component: it stands one shape at the origin and keeps track of the face under the centre of the screen.
class PrimitiveManager : public Kiln::Component {
public:
    Kiln::SceneObject* SelectedPrimitive() const { return m_SelectedPrimitive; }
    int SelectedFace() const { return m_SelectedFace; }

    PlatonicTypes m_Shape = PlatonicTypes::HexahedronSolid;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Kiln::Ref<Kiln::SceneObject> m_SelectedPrimitive;
    int m_SelectedFace = -1;
};

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
