/*
 * Opens the designer for tests and fills it with atoms, either through the editing calls that a
 * user's tap would reach or by loading atoms directly. The direct builders share one sequence:
 * StartDesign clears the design and lays the root, Grow adds children one at a time, and
 * FinishDesign closes the load. The waiting methods poll the scene between frames, so that a test
 * acts only on a loaded design and a resting camera.
 */
#include "support/DesignerApp.h"

#include <random>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "editor/DesignerTags.h"
#include "editor/project/TrophyProject.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "engine/physics/Raycast.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

using namespace Tarvanic::Orivale::Primitives;
using Tarvanic::Orivale::TrophyProject;
using AtomElement = DesignerApp::AtomElement;

const Kiln::Vector3 kScale{0.585f};

// The root gets ID 1 and kOnGround where a child would name its parent's face. Grow relies on
// this, as it numbers atoms from the count.
Kiln::Transform& StartDesign(DesignerApp::AtomManager& design, PlatonicTypes shape) {
    design.DeleteAllCreationAtoms();
    return design.LoadAtomToCreation(1, shape, AtomElement::kOnGround, AtomElement::kOnGround, 0, 0, {},
                                     design.m_TurnTableAlignment, kScale, design.CreationRoot());
}

const PlatonicSolid& SolidOf(const Kiln::Transform& atom) {
    return PlatonicDatabase::GetPlatonicData(AtomElement::Of(atom)._atomTypeID);
}

// Seats the child at the centre of the parent's face, in the parent's space, and turns its forward
// axis along the face's normal. The ID is the atom count plus one, so the second atom gets 2. The
// scale of 1 is relative to the parent.
Kiln::Transform& Grow(DesignerApp::AtomManager& design, Kiln::Transform& parent, int face, PlatonicTypes shape) {
    const PlatonicTriangle& seat = SolidOf(parent).Get_TriangleData(face);
    return design.LoadAtomToCreation(static_cast<std::uint16_t>(design.GetNumberOfAtoms() + 1), shape, face, 0, 0, 0,
                                     seat.center, Kiln::ToEuler(Kiln::LookRotation(seat.normal, seat.up)),
                                     Kiln::Vector3(1), parent);
}

void FinishDesign(DesignerApp::AtomManager& design) {
    design.LoadAtomComplete();
    TrophyProject::SetTrophyIsDirtyState("DesignerApp", true);
}

}  // namespace

DesignerApp::DesignerApp(Kiln::Device device, Kiln::Vector2Int size) : TestApp(std::move(device), size) {
    // Has to be stored before the designer loads, or the scene would open as a first run.
    Kiln::Preferences::SetText("PROJECT_ProjectFirstRun", "False");
    OpenDesigner();
}

void DesignerApp::OpenDesigner() {
    LoadScene("Designer");
    WaitForDesign();
    WaitForCamera();
}

// A failed ASSERT_TRUE returns from this function alone, which therefore has to be void; the
// caller carries on.
void DesignerApp::WaitForDesign() {
    ASSERT_TRUE(WaitUntil([] { return !Find<TrophyProject>().IsLoading() && !Design().IsShadingContacts(); }, 60));
}

void DesignerApp::WaitForCamera() {
    // Lets a view change that was just requested begin, so that the poll below doesn't pass before
    // the camera has moved.
    Skip();
    ASSERT_TRUE(WaitUntil([] { return !Orbit().IsViewPointChanging(); }));
}

std::vector<AtomElement*> DesignerApp::Atoms() {
    return Design().CreationRoot().Object().GetComponentsInChildren<AtomElement>();
}

std::vector<Kiln::Vector3> DesignerApp::AtomPositions() {
    std::vector<Kiln::Vector3> positions;
    for (const AtomElement* atom : Atoms()) positions.push_back(atom->Transform().Position());
    return positions;
}

// Adds up vertex counts and world positions twice: once over the atoms in the tree, whether their
// renderers are enabled or not, and once over what is really drawn. An atom drawn both by itself
// and in a combined mesh raises the count, and a missing one lowers it.
void DesignerApp::ExpectEveryAtomDrawnOnce() {
    int expected = 0, drawn = 0;
    Kiln::Vector3 expectedSum, drawnSum;
    const auto add = [](const Kiln::MeshRenderer& renderer, int& count, Kiln::Vector3& sum) {
        count += renderer.SharedMesh()->VertexCount();
        for (const Kiln::Vector3& vertex : renderer.SharedMesh()->Vertices())
            sum += renderer.Transform().TransformPoint(vertex);
    };
    for (const AtomElement* atom : Atoms()) add(*atom->GetComponent<Kiln::MeshRenderer>(), expected, expectedSum);
    for (const auto* renderer : Kiln::FindComponents<Kiln::MeshRenderer>()) {
        const bool ofDesign = renderer->Object().Layer() == DesignerLayers::kPrimitivesCreation ||
                              renderer->Name().starts_with("MeshContainer");
        if (ofDesign && renderer->IsEnabled()) add(*renderer, drawn, drawnSum);
    }
    ASSERT_EQ(drawn, expected);
    // The tolerance grows with the sum, to allow for float rounding: a sum of length 5000 may
    // differ by 1.5.
    if (!Settings().EnableMeshUploadData)
        ASSERT_LE(glm::distance(drawnSum, expectedSum), 1 + 1e-4f * glm::length(expectedSum));
    ASSERT_EQ(Design().GetNumberOfAtoms(), std::ssize(Atoms()));
}

void DesignerApp::Use(Tool tool, const Kiln::Vector3& point) {
    Tools().SetFunction(tool);
    // The tap is aimed at a world point, so a camera still moving would carry that point away from
    // where the tap lands.
    WaitForCamera();
    TapWorld(point);
    WaitForCamera();
}

AtomElement& DesignerApp::Attach(const AtomElement& parent, int face, Shape shape) {
    const Kiln::RaycastHit hit{.object = parent.Object(), .triangleIndex = face};
    const Kiln::Ref<Kiln::SceneObject> atom = Design().AddAtomToPrimitive(hit, parent.Object(), shape, kScale, 0, 0, 0);
    return AtomElement::Of(atom->Transform());
}

void DesignerApp::BuildBranchingDesign(int count) {
    AtomManager& design = Design();
    std::vector<Kiln::Transform*> atoms{&StartDesign(design, Shape::HexahedronSolid)};
    // A candidate's middle is rounded to its cell, so (0.2, 1.6, -0.7) claims (0, 2, -1).
    std::set<std::tuple<int, int, int>> occupied;  // unit cells, so that shapes seldom overlap
    // The fixed seed makes the sequence of parents and faces repeatable. A rejected candidate adds
    // nothing and the loop draws again, so it ends only when the count is reached.
    for (std::mt19937 random(1); std::ssize(atoms) < count;) {
        Kiln::Transform& parent = *atoms[random() % atoms.size()];
        const int face = static_cast<int>(random() % SolidOf(parent).GetTriangleDataLength());
        const PlatonicTriangle& seat = SolidOf(parent).Get_TriangleData(face);
        const Kiln::Vector3 middle = parent.TransformPoint(seat.center + seat.normal);
        const glm::ivec3 cell = glm::round(middle);
        // The height is tested first, so a spot too near the ground is skipped without claiming
        // its cell.
        if (middle.y < 0.4f || !occupied.emplace(cell.x, cell.y, cell.z).second) continue;
        atoms.push_back(&Grow(design, parent, face, kAllShapes[atoms.size() % kShapeCount]));
    }
    FinishDesign(design);
}

void DesignerApp::BuildChain(int count) {
    AtomManager& design = Design();
    Kiln::Transform* tip = &StartDesign(design, Shape::TetrahedronSolid);
    for (int i = 1; i < count; ++i) tip = &Grow(design, *tip, 1, Shape::TetrahedronSolid);
    FinishDesign(design);
}
