#pragma once

#include <memory>
#include <span>

#include "engine/scene/Component.h"
#include "foundation/geometry/PlatonicTypes.h"

namespace Kiln {
class Material;
}
namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomManager;
}

/// On a camera: places a few shapes, and outlines the triangles of the first one's collision mesh.
class PrimitiveHighlightTest : public Kiln::Component {
public:
    bool ShowsInPicture() const override { return true; }  // draws over the camera's picture
    Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::AtomManager> _componentAtomManager;
    Tarvanic::Orivale::Primitives::PlatonicTypes m_AtomType =
        Tarvanic::Orivale::Primitives::PlatonicTypes::HexahedronSolid;
    std::shared_ptr<Kiln::Material> m_HighlightMat;

private:
    void OnFirstFrame() override;
    void DrawOutline() const;

    Kiln::Ref<Kiln::SceneObject> m_Atom;
};

/// Marks the corners of a solid with small spheres. The hexahedron is built when it starts.
class PlatonicTests : public Kiln::Component {
public:
    /// `align` stands the solid on a face.
    void BuildHexahedron(bool align) const;
    void BuildTetrahedron(bool align) const;
    void BuildDodecahedron(bool align) const;

    Kiln::Ref<Kiln::Transform> m_Parent;
    std::shared_ptr<Kiln::Material> m_MarkerMaterial;
    bool m_useCorrectAlignment = false;

private:
    void OnFirstFrame() override { BuildHexahedron(m_useCorrectAlignment); }
    void PlaceMarkers(std::span<const Kiln::Vector3> vertices, const Kiln::Matrix4& matrix) const;
};

/// Puts its object where the centre of a hexahedron lies that stands on a face.
class PlatonicMatrixFixTest : public Kiln::Component {
public:
    Kiln::Matrix4 GetMatrix_Hexahedron() const;
    void SetTransformToHexahedron() const;

    bool m_UseScalingFix = false;
    float _platonicScalar = 0.8F;
};
