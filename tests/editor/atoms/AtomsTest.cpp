/*
 * Places atoms through the designer and checks where they end up, how large they are and what
 * survives editing. Stand puts an atom directly under the creation root and Attach hangs one on a
 * numbered face of another, so the tests build chains in which a child's pose depends on its
 * parent's. Checks are mostly made in world space, because moving an atom to another parent or
 * scaling a chain changes the local values.
 */
#include <set>

#include <gmock/gmock.h>

#include "editor/atoms/AtomCloneDetatch.h"
#include "editor/atoms/PrimitiveManager.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/DesignerApp.h"
#include "support/Near.h"

namespace {

using namespace Tarvanic::Orivale::Primitives;
using namespace TarvanicStudios::Orivale::AtomBehaviours;
using Kiln::Vector3;
using testing::ElementsAre;

// Counts triangles, not polygons: three times this is the index of the triangle's first corner in
// the cube's mesh.
constexpr int kCubeTop = 20;

class DesignAtoms : public testing::Test, public DesignerApp {
protected:
    static AtomElement& Stand(Shape shape = Shape::HexahedronSolid, const Vector3& position = {}) {
        return AtomElement::Of(Design().AddAtomToRoot(position, shape, Vector3(0.585f))->Transform());
    }
    static AtomElement& Load(std::uint16_t id) {
        return AtomElement::Of(Design().LoadAtomToCreation(id, Shape::TetrahedronSolid, 255, 255, 0, 0, {}, {},
                                                           Vector3(1), Design().CreationRoot()));
    }
};

TEST_F(DesignAtoms, EveryShapeStandsFlatOnEveryPolygonOfEveryShape) {
    for (const Shape parentShape : kAllShapes) {
        // Stands away from the origin, so that mixing up local and world coordinates would show.
        const AtomElement& parent = Stand(parentShape, {1, 0, 2});
        const PlatonicSolid& solid = PlatonicDatabase::GetPlatonicData(parentShape);
        Kiln::Transform& child = Kiln::CreateObject("Child").Transform();
        child.SetLocalScale(Vector3(0.3f));
        for (int face = 0; face < solid.GetTriangleDataLength(); ++face) {
            const Vector3* corners = &solid.Get_CollisionMesh()->Vertices()[3 * face];
            const auto corner = [&](int k) { return parent.Transform().TransformPoint(corners[k]); };
            const auto plane =
                Kiln::Plane::Through(corner(0), glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
            // The parent's centre must lie behind the plane. This proves that the normal points
            // outwards, without which the signs checked below would mean nothing.
            ASSERT_LT(plane.SignedDistance(parent.Transform().TransformPoint(solid._meshCenter)), 0);

            // The remainders vary two of the arguments along with the face, which covers many
            // combinations without further loops.
            AtomManager::CalculateAtomPlacement(parent.Transform(), face, child, face % 3, face % 7, 0);
            // The child is placed once, before its shape is known, so the first triangle of every
            // shape has to lie in the same local plane, with the centre on the same side of it.
            for (const Shape childShape : kAllShapes) {
                const PlatonicSolid& placed = PlatonicDatabase::GetPlatonicData(childShape);
                for (const Vector3& base : placed.Get_TriangleData(0).offsetVerts) {
                    ASSERT_NEAR(plane.SignedDistance(child.TransformPoint(base)), 0, 1e-4f)
                        << ToString(parentShape) << face;
                }
                ASSERT_GT(plane.SignedDistance(child.TransformPoint(placed._meshCenter)), 0.05f);
            }
        }
    }
}

TEST_F(DesignAtoms, AnchorsAlignmentsAndRotationsCycle) {
    AtomElement& atom = Attach(Stand(), kCubeTop);
    Kiln::Transform& pose = atom.Transform();
    const AtomElement& rider = Attach(atom, kCubeTop);

    Design().SwapVertexAttachmentPoint(pose);
    EXPECT_THAT(pose.Position(), Near({0.5f, 1, -0.5f}));
    EXPECT_THAT(rider.Transform().Position(), Near({0.5f, 2, -0.5f}));
    // Eight more taps make nine in all, a full round of the anchors back to the middle of the
    // face.
    for (int tap = 1; tap < 9; ++tap) Design().SwapVertexAttachmentPoint(pose);
    EXPECT_THAT(pose.Position(), Near({0, 1, 0}));

    // On a cube's top the atom tips about its own right axis, which stored rotation indices rely on.
    Design().SwapToNextRotation(pose, 6);
    // A full turn has 72 steps of 5 degrees, so six steps are 30 degrees: the cosine, 0.866, stays
    // on y and the sine, 0.5, goes to z.
    EXPECT_THAT(pose.Forward(), Near({0, 0.866f, 0.5f}));
    atom._rotationIndex = 69;
    Design().SwapToNextRotation(pose, 3);
    EXPECT_EQ(atom._rotationIndex, 0);

    // A new alignment starts again from rotation 0, whatever the index was before.
    atom._rotationIndex = 30;
    Design().SwapToNextAlignment(pose);
    EXPECT_THAT((std::array{atom._upIndex, atom._rotationIndex}), ElementsAre(1, 0));
    EXPECT_THAT(pose.Up(), Near({-1, 0, 0}));
    Design().ResetAtomProps(pose);
    EXPECT_THAT(pose.Up(), Near({0, 0, -1}));
    EXPECT_THAT(pose.WorldScale(), Near(Vector3(0.585f)));
}

TEST_F(DesignAtoms, AnAtomMovedUpToAParentWithoutItsFaceStaysPut) {
    const AtomElement& base = Stand(Shape::TetrahedronSolid);
    const AtomElement& middle = Attach(base, 1);
    Kiln::Transform& tip = Attach(middle, kCubeTop).Transform();
    const Vector3 position = tip.Position();

    // Deleting the middle atom hands the tip to the tetrahedron, which has no triangle 20. The tip
    // keeps that face number, so each of the three calls that follow must log its complaint and
    // leave the pose alone.
    Design().DeleteAtom(middle.Transform());
    Design().SwapVertexAttachmentPoint(tip);
    Design().SwapToNextAlignment(tip);
    Design().ResetAtomProps(tip);
    EXPECT_EQ(tip.Parent(), &base.Transform());
    EXPECT_THAT(tip.Position(), Near(position));
    EXPECT_EQ(CountLogged("does not have"), 2);
    EXPECT_EQ(CountLogged("Supplied hit face"), 1);
}

TEST_F(DesignAtoms, ScalingAChainTapersItToTheSmallestSize) {
    const AtomElement& base = Stand();
    const AtomElement& middle = Attach(base, kCubeTop);
    const AtomElement& tip = Attach(middle, kCubeTop);
    AtomManager::HierarchicalScaling(base.Transform());
    // Sizes fall evenly from the full 0.585 to half of it: three quarters for the middle, one half
    // for the tip. The tip then stands at 1 for the base plus 0.75 for the middle.
    EXPECT_THAT(middle.Transform().WorldScale(), Near(Vector3(0.43875f)));
    EXPECT_THAT(tip.Transform().WorldScale(), Near(Vector3(0.2925f)));
    EXPECT_THAT(tip.Transform().Position(), Near({0, 1.75f, 0}));
}

TEST_F(DesignAtoms, ShapesPlacedThousandsDeepDoNotShear) {
    BuildChain(4096);
    AtomManager::HierarchicalScaling(Design().CreationRoot().Child(0));
    const Kiln::Transform& tip = Atoms().back()->Transform();
    // Neighbours this deep are all but equal in size, hence a local scale of 1, yet the world
    // scale must still come out at half of 0.585 after thousands of levels.
    EXPECT_THAT(tip.LocalScale(), Near(Vector3(1)));
    EXPECT_THAT(tip.WorldScale(), Near(Vector3(0.2925f)));
}

TEST_F(DesignAtoms, UniqueIDsNeverRepeat) {
    for (const int id : {65535, 3, 0, 1, 65534}) Load(static_cast<std::uint16_t>(id));
    for (int i = 0; i < 3; ++i) Stand();
    std::set<int> ids;
    for (const AtomElement* atom : Atoms()) ids.insert(atom->_atomUID);
    // With the highest ID already taken, the three new atoms get the gaps 2, 4 and 5. Eight atoms
    // giving eight different IDs means that none was handed out twice.
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 4, 5, 65534, 65535));
}

TEST_F(DesignAtoms, PlanarStreamsFollowTheWorldAndTheShape) {
    Settings().EnableMeshPlanarStreams = Settings().EnableMeshPlanarTangents = true;
    const AtomElement& atom = Stand(Shape::HexahedronSolid, {2, 0, 4});
    const auto drawn = [&] { return atom.GetComponent<Kiln::MeshRenderer>()->SharedMesh(); };
    // The atom stands at x 2 and z 4, and the UV is half of each, so it follows the world
    // position.
    EXPECT_THAT(drawn()->Uvs().at(3 * kCubeTop + 2), Near2D({1, 2}));  // the centre of the top face
    Design().SwapToAlternateMesh(atom.Transform());
    EXPECT_EQ(drawn()->Tangents().size(), 288u);
}

TEST_F(DesignAtoms, TheDeepestChainIsClonedAndErased) {
    constexpr int kDepth = 65535;
    BuildChain(kDepth);
    Kiln::Transform& root = Design().CreationRoot().Child(0);
    // Despite its name this is the atom at index 1000, well short of the chain's end.
    const Vector3 tip = AtomPositions()[1000];
    Find<AtomCloneDetatch>().DetachAndClone(root);
    // The count is the same as before, so the clone does not add to the design.
    EXPECT_EQ(Design().GetNumberOfAtoms(), kDepth);
    EXPECT_THAT(AtomPositions()[1000], Near(tip, 0.01f));

    Design().DeleteAtomChain(Design().CreationRoot().Child(0));
    EXPECT_EQ(Design().GetNumberOfAtoms(), 0);
}

TEST_F(DesignAtoms, TheTestComponentPicksTheShapeItStood) {
    const auto& probe = Kiln::CreateObject("Probe").AddComponent<PrimitiveManager>();
    // The component stands an atom of its own during these frames; the test places none.
    Skip(2);
    EXPECT_EQ(probe.SelectedPrimitive(), &Atoms().at(0)->Object());
}

}  // namespace
