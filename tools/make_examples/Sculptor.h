#pragma once

#include <functional>
#include <vector>

#include "editor/atoms/AtomManager.h"

namespace Examples {

using Shape = Tarvanic::Orivale::Primitives::PlatonicTypes;
using Atom = Kiln::Transform;
/// A path for t from 0 to 1.
using Curve = std::function<Kiln::Vector3(float t)>;

/// What a chain of shapes is made of. A size is the edge of a cube of that scale.
struct Links {
    /// One that has a face opposite the one it stands on.
    Shape shape = Shape::HexahedronSolid;
    float firstSize = 1;
    float lastSize = firstSize;
    /// In degrees, from each link to the next.
    float twist = 0;
};

/// Builds a design with the editor's own placement: every shape stands on the ground or on a face of another.
class Sculptor {
public:
    explicit Sculptor(TarvanicStudios::Orivale::AtomBehaviours::AtomManager& design) : m_Design(design) {}

    Atom& Ground(Shape shape, const Kiln::Vector3& position, float size = 1, float turn = 0);
    /// On the face of `parent` that looks most nearly in `direction`.
    Atom& On(Atom& parent, const Kiln::Vector3& direction, Shape shape, float size);
    Atom& Stack(Atom& parent, Shape shape, float size) { return On(parent, parent.Forward(), shape, size); }
    /// Adds a shape to `parent` that leans over to point in `direction`.
    Atom& Sprout(Atom& parent, const Kiln::Vector3& direction, Shape shape, float size);

    /// A chain that leaves `parent` by the face towards `exit` and follows the curve, moved to start there.
    std::vector<Atom*> Strand(Atom& parent, const Kiln::Vector3& exit, const Curve& curve, const Links& links);
    /// A straight strand. Returns its last link.
    Atom& Rod(Atom& parent, const Kiln::Vector3& reach, const Links& links);

    /// Stepped bases of unit cubes. They return the cube at the top centre.
    Atom& SquarePlinth(int radius, int steps);
    Atom& RoundPlinth(int radius, int steps);

    /// The outward normals of the atom's faces.
    static std::vector<Kiln::Vector3> Normals(const Atom& atom);

private:
    Atom& Pillar(const Kiln::Vector3& position, int height, float turn);

    TarvanicStudios::Orivale::AtomBehaviours::AtomManager& m_Design;
};

/// The point at this distance from the vertical axis, this many turns around it and this high.
Kiln::Vector3 Around(float radius, float turns, float height);

}  // namespace Examples
