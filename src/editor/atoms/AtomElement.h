#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/geometry/PlatonicTypes.h"

namespace Kiln {
class Mesh;
}

namespace TarvanicStudios::Orivale::AtomBehaviours {

using Tarvanic::Orivale::Primitives::PlatonicTypes;

/// The record of one shape in a design. Its parent atom is the parent of its scene object.
class AtomElement final : public Kiln::Component {
public:
    /// The face and up index of an atom that was made on the ground.
    static constexpr int kOnGround = 255;
    static constexpr float kDegreesPerStep = 5;

    /// The record of an object that is known to be an atom.
    static AtomElement& Of(const Kiln::Transform& atom);

    /// Projects texture coordinates from where `xform` puts the mesh, so that a texture runs on across neighbours.
    void ReprojectUVVertexStream(const Kiln::Mesh& srcMesh, const Kiln::Transform& xform);
    /// Whether its parent is the creation root, whatever its indices say.
    bool IsOnGround() const;
    std::string ToString() const;

    std::uint16_t _atomUID = 0;
    std::uint16_t _parentUID = 0;  ///< Reserved.
    PlatonicTypes _atomTypeID = PlatonicTypes::None;
    int _parentFaceIndex = 0;          ///< The triangle of the parent's collision mesh that it stands on.
    int _upIndex = 0;                  ///< Its alignment, among that triangle's `upVectors`.
    int _offsetIndex = 0;              ///< Its anchor, among that triangle's `offsetVerts`.
    int _rotationIndex = 0;            ///< In steps of 5 degrees.
    float _visitedTime = 0;            ///< The real time at which the last walk to visit it began.
    std::uint16_t _saveAtomUID = 0;    ///< Its number in the last file or snapshot written, from 1.
    std::uint16_t _saveParentUID = 0;  ///< Its parent's number there, or 0 on the ground.
    /// The shape's mesh with this atom's own texture coordinates, drawn in its place. Null while planar streams are
    /// off.
    std::shared_ptr<Kiln::Mesh> _additionalVertexStreamMesh;

private:
    void OnDestroy() override { _additionalVertexStreamMesh.reset(); }
};

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
