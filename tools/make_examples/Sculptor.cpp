/*
 * Turns shapes, directions and curves into atoms of a design. Ground places atoms at the root and
 * On attaches them to the parent's face nearest a direction; the other builders rest on these two.
 * Strand is the core: it lays a chain along a curve, and Rod is its straight case. The plinths are
 * rings of Pillars and return the top of the central one, from which a sculpture grows.
 */
#include "Sculptor.h"

#include <algorithm>

#include "editor/shapes/PlatonicDatabase.h"
#include "engine/physics/Raycast.h"

namespace Examples {
namespace {

using namespace Kiln;
using namespace Tarvanic::Orivale::Primitives;
using TarvanicStudios::Orivale::AtomBehaviours::AtomElement;

constexpr float kUnitScale = 0.585F;
// The step in t used to follow a curve. It bounds a strand to about 2000 samples; a larger value
// would place links less exactly.
constexpr float kCurveStep = 0.0005F;

const PlatonicSolid& SolidOf(const Atom& atom) {
    return PlatonicDatabase::GetPlatonicData(AtomElement::Of(atom)._atomTypeID);
}

int FaceTowards(const Atom& atom, const Vector3& direction) {
    const PlatonicSolid& solid = SolidOf(atom);
    const Vector3 local = atom.InverseTransformDirection(direction);
    int best = 0;
    for (int face = 1; face < solid.GetTriangleDataLength(); ++face) {
        // The margin makes ties keep the lowest index, so triangles sharing a normal, or rounding
        // noise, cannot change the chosen face. It applies to the dot product with the direction
        // as given, so it is relative to that vector's length.
        if (dot(solid.Get_TriangleData(face).normal - solid.Get_TriangleData(best).normal, local) > 1e-4F) best = face;
    }
    return best;
}

Vector3 FaceCentre(const Atom& atom, const Vector3& direction) {
    return atom.TransformPoint(SolidOf(atom).Get_TriangleData(FaceTowards(atom, direction)).center);
}

/// Unlike the shortest turn, this keeps a chain upright about its own plane of symmetry.
void Aim(Atom& atom, const Vector3& direction, const Vector3& side) {
    // When side and direction are within about three degrees of parallel, this product is too
    // short to define an up vector, and the shortest turn is used instead.
    const Vector3 across = cross(side, Normalized(direction));
    if (length(across) > 0.05F) {
        atom.SetRotation(LookRotation(direction, across));
    } else {
        atom.RotateWorld(FromToRotation(atom.Forward(), direction));
    }
}

}  // namespace

// Turns are whole revolutions: 0 lies on +x and 0.25 on +z. Going from x to z is the opposite
// sense to a positive rotation about kUp, so callers pass -360 * turns to keep blocks square to
// their spokes.
Vector3 Around(float radius, float turns, float height) {
    return {radius * std::cos(2 * kPi * turns), height, radius * std::sin(2 * kPi * turns)};
}

Atom& Sculptor::Ground(Shape shape, const Vector3& position, float size, float turn) {
    Atom& atom = Ref {
        m_Design.AddAtomToRoot(position, shape, Vector3{size * kUnitScale})
    } -> Transform();
    atom.RotateWorld(AngleAxis(turn, kUp));
    return atom;
}

Atom& Sculptor::On(Atom& parent, const Vector3& direction, Shape shape, float size) {
    // No ray is cast: the hit is filled in by hand with just the object and the face that the
    // direction selects.
    const RaycastHit hit{.object = parent.Object(), .triangleIndex = FaceTowards(parent, direction)};
    return Ref {
        m_Design.AddAtomToPrimitive(hit, parent.Object(), shape, Vector3{size * kUnitScale}, 0, 0, 0)
    } -> Transform();
}

Atom& Sculptor::Sprout(Atom& parent, const Vector3& direction, Shape shape, float size) {
    Atom& atom = On(parent, direction, shape, size);
    // The direction serves twice, first to choose the face and then to swing the atom off that
    // face's normal.
    atom.RotateWorld(FromToRotation(atom.Forward(), direction));
    return atom;
}

// Lays links until the curve is used up and returns them in order from the parent outwards. The
// result is never empty, since t starts at 0, so callers may use back() at once. The design holds
// the atoms; the pointers only refer to them.
std::vector<Atom*> Sculptor::Strand(Atom& parent, const Vector3& exit, const Curve& curve, const Links& links) {
    // Shifts the curve so that its start falls on the centre of the exit face, whatever value
    // curve(0) has.
    const Vector3 origin = FaceCentre(parent, exit) - curve(0);
    // This is the normal of the vertical plane that the first fifth of the curve runs in. A
    // vertical start gives a zero vector, so kRight stands in.
    Vector3 side = Normalized(cross(curve(0.2F) - curve(0), kUp));
    if (side == Vector3{}) side = kRight;

    std::vector<Atom*> chain;
    for (float t = 0; t < 1;) {
        const float size = std::lerp(links.firstSize, links.lastSize, t);
        Atom& link = chain.empty() ? On(parent, exit, links.shape, size) : Stack(*chain.back(), links.shape, size);
        // The distance from the link's centre to its front face. The search below moves t to where
        // the curve is that far away, so aiming there puts the front face on the curve and the
        // next link continues from it.
        const float height = distance(link.Position(), FaceCentre(link, link.Forward()));
        while (t < 1 && distance(origin + curve(t), link.Position()) < height) t += kCurveStep;

        Aim(link, origin + curve(t) - link.Position(), side);
        link.RotateLocal(AngleAxis(links.twist, kForward));
        // Without twist this is the old side made perpendicular to the new direction. Reading it
        // after the twist passes the turn on, so twists add up along the chain.
        side = -link.Right();
        chain.push_back(&link);
    }
    return chain;
}

Atom& Sculptor::Rod(Atom& parent, const Vector3& reach, const Links& links) {
    // The reach is both the exit direction and the end point. The tip returned is the last link,
    // ready to carry something.
    return *Strand(parent, reach, [reach](float t) { return reach * t; }, links).back();
}

// A height of 1 or less still gives one block.
Atom& Sculptor::Pillar(const Vector3& position, int height, float turn) {
    Atom* top = &Ground(Shape::HexahedronSolid, position, 1, turn);
    while (--height > 0) top = &Stack(*top, Shape::HexahedronSolid, 1);
    return *top;
}

Atom& Sculptor::SquarePlinth(int radius, int steps) {
    for (int x = -radius; x <= radius; ++x) {
        for (int z = -radius; z <= radius; ++z) {
            const int ring = std::max(std::abs(x), std::abs(z));
            // Outer rings are lower, which forms the steps: with radius 2 and steps 2, ring 2 is
            // one block high and ring 1 two. The centre is left out because it is built last and
            // returned.
            if (ring > 0) Pillar({x, 0, z}, std::min(steps, radius - ring + 1), 0);
        }
    }
    return Pillar({}, steps, 0);
}

Atom& Sculptor::RoundPlinth(int radius, int steps) {
    for (int ring = radius; ring > 0; --ring) {
        // Rounding up fills the circumference taken half a unit further out, giving 10 pillars for
        // ring 1 and 16 for ring 2.
        const int count = static_cast<int>(std::ceil(2 * kPi * (static_cast<float>(ring) + 0.5F)));
        for (int i = 0; i < count; ++i) {
            const float turns = static_cast<float>(i) / static_cast<float>(count);
            Pillar(Around(static_cast<float>(ring), turns, 0), std::min(steps, radius - ring + 1), -360 * turns);
        }
    }
    return Pillar({}, steps, 0);
}

std::vector<Vector3> Sculptor::Normals(const Atom& atom) {
    std::vector<Vector3> normals;
    for (int face = 0; face < SolidOf(atom).GetTriangleDataLength(); ++face) {
        const Vector3 normal = atom.TransformDirection(SolidOf(atom).Get_TriangleData(face).normal);
        // Compares with the previous normal only, so triangles of one flat face must be adjacent
        // in the data to count once.
        if (normals.empty() || dot(normal, normals.back()) < 0.999F) normals.push_back(normal);
    }
    return normals;
}

}  // namespace Examples
