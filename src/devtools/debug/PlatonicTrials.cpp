/*
 * Tries out the placing of regular solids in three ways. PrimitiveHighlightTest adds shapes
 * through the atom manager and draws an outline after the camera has rendered. PlatonicTests turns
 * tables of corners into marker spheres, and PlatonicMatrixFixTest works out how high a
 * hexahedron's centre lies. The last two share Standing, whose lift makes up for the lowest
 * corners lying below the centre.
 */
#include "devtools/debug/PlatonicTrials.h"

#include "editor/atoms/AtomManager.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "editor/shapes/PlatonicSolid.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/meshes/MeshDebugFunctions.h"

namespace {

using Kiln::Matrix4;
using Kiln::Vector3;
using namespace Tarvanic::Orivale::Primitives;

// Coordinates of the corners of the solids in the unit sphere.
constexpr float kA = 0.57735026F;
// The squares of kB and kC add up to 1, as do three squares of kA, so corners built from them lie
// one unit from the centre.
constexpr float kB = 0.3568221F;
constexpr float kC = 0.93417233F;
constexpr float kHexahedronScale = 1.85F;

/// Scales, turns by these columns and lifts along z.
Matrix4 Standing(float scale, const glm::mat3& turn, float lift) {
    Matrix4 matrix{turn * scale};
    // Column 3 is the translation. It applies after the scale and the turn, so the lift must
    // already include the scale.
    matrix[3].z = lift;
    return matrix;
}

/// One unit across.
std::shared_ptr<Kiln::Mesh> MakeSphere() {
    constexpr int kSteps = 12;
    std::vector<Vector3> normals;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Makes 13 rings of 12 vertices, 156 in all; the first and last rings each collapse into a
    // pole.
    for (int ring = 0; ring <= kSteps; ++ring) {
        for (int step = 0; step < kSteps; ++step) {
            normals.push_back(Kiln::Euler(180.0F * ring / kSteps, 360.0F * step / kSteps, 0) * Kiln::kUp);
            vertices.push_back(normals.back() / 2.0F);
            const int here = ring * kSteps + step;
            // The remainder closes the ring: in ring 2 the last vertex is 35 and its neighbour is
            // 24.
            const int next = ring * kSteps + (step + 1) % kSteps;
            // The last ring has none after it; from vertex 144 on, here + kSteps would point past
            // the last vertex, 155.
            if (ring < kSteps)
                triangles.insert(triangles.end(), {here, here + kSteps, next + kSteps, here, next + kSteps, next});
        }
    }
    auto mesh = std::make_shared<Kiln::Mesh>("Sphere");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace

void PrimitiveHighlightTest::OnFirstFrame() {
    using enum PlatonicTypes;
    // Comes before the atoms are added and before DrawOutline reads the collision mesh from the
    // database.
    PlatonicDatabase::Build_PlatonicDatabase();
    m_Atom = _componentAtomManager->AddAtomToRoot({}, m_AtomType, Vector3{1});
    float x = -4;
    // The five solids stand in a row at x -4, -2, 0, 2 and 4.
    for (const auto shape : {TetrahedronSolid, HexahedronSolid, OctahedronSolid, DodecahedronSolid, IcosahedronSolid}) {
        _componentAtomManager->AddAtomToRoot({x, 0, 4}, shape, Vector3{1});
        x += 2;
    }
    if (auto* camera = GetComponent<Kiln::Camera>())
        camera->PostRender.Subscribe(*this, &PrimitiveHighlightTest::DrawOutline);
}

void PrimitiveHighlightTest::DrawOutline() const {
    // The subscription stays in place while the component is disabled, so that is tested at each
    // call, as is whether the atom still exists.
    if (!IsEnabled() || !m_Atom || !m_HighlightMat) return;
    TarvanicStudios::Collection::Meshes::MeshDebugFunctions::Draw_GL_LineMesh(
        *PlatonicDatabase::GetPlatonicData(m_AtomType).Get_CollisionMesh(), m_Atom->Transform(), Kiln::Colors::kGreen,
        *m_HighlightMat);
}

void PlatonicTests::BuildHexahedron(bool align) const {
    Kiln::Log::Info("a: {}", kA);
    constexpr Vector3 kCorners[] = {{-kA, -kA, -kA}, {kA, -kA, -kA}, {kA, kA, -kA}, {-kA, kA, -kA},
                                    {-kA, -kA, kA},  {kA, -kA, kA},  {kA, kA, kA},  {-kA, kA, kA}};
    // The lift is 1.85 * kA, about 1.0681, which brings the lower four corners from z -1.0681 to
    // 0. Without align the corners stay unscaled around the origin.
    PlaceMarkers(kCorners, align ? Standing(kHexahedronScale, glm::mat3{1}, 1.0680981F) : Matrix4{1});
}

void PlatonicTests::BuildTetrahedron(bool align) const {
    constexpr Vector3 kCorners[] = {{0, 0, 1},
                                    {0.94280905F, 0, -0.33333334F},
                                    {-0.47140452F, 0.8164966F, -0.33333334F},
                                    {-0.47140452F, -0.8164966F, -0.33333334F}};
    const glm::mat3 turn{
        {0.8660254F, -0.1666667F, -0.4714046F}, {-0.5F, -0.2886753F, -0.8164966F}, {0, 0.942809F, -0.3333335F}};
    // The turn brings the first three corners to z -1/3 and the last to 1; the lift then puts them
    // at 0 and 4/3.
    PlaceMarkers(kCorners, align ? Standing(1, turn, 0.3333333F) : Matrix4{1});
}

void PlatonicTests::BuildDodecahedron(bool align) const {
    Kiln::Log::Info("a: {}  b: {}  c: {}", kA, kB, kC);
    constexpr Vector3 kCorners[] = {{kA, kA, kA},   {kA, kA, -kA},  {kA, -kA, kA},   {kA, -kA, -kA}, {-kA, kA, kA},
                                    {-kA, kA, -kA}, {-kA, -kA, kA}, {-kA, -kA, -kA}, {kB, kC, 0},    {-kB, kC, 0},
                                    {kB, -kC, 0},   {-kB, -kC, 0},  {kC, 0, kB},     {kC, 0, -kB},   {-kC, 0, kB},
                                    {-kC, 0, -kB},  {0, kB, kC},    {0, -kB, kC},    {0, kB, -kC},   {0, -kB, -kC}};
    const glm::mat3 turn{{1, 8.610484e-8F, 4.80066e-8F},
                         {8.610484e-8F, -0.5257311F, -0.8506508F},
                         {-4.80066e-8F, 0.8506508F, -0.5257311F}};
    // After the turn the lowest five corners lie at z -0.7947. Scaled by 1.33 that is -1.0569,
    // which the lift cancels, so a change of scale needs a new lift.
    PlaceMarkers(kCorners, align ? Standing(1.33F, turn, 1.0568904F) : Matrix4{1});
}

void PlatonicTests::PlaceMarkers(std::span<const Vector3> vertices, const Matrix4& matrix) const {
    const std::shared_ptr<Kiln::Mesh> sphere = MakeSphere();
    // The number in a marker's name is the corner's index in its table, counted from 0.
    for (int index = 0; const Vector3& vertex : vertices) {
        Kiln::SceneObject& marker = Kiln::CreateObject(fmt::format("Vertex_{}", index++));
        marker.AddComponent<Kiln::MeshRenderer>(sphere, m_MarkerMaterial);
        marker.Transform().SetLocalScale(Vector3{0.2F});
        marker.Transform().SetPosition(Kiln::MultiplyPoint(matrix, vertex));
        marker.Transform().SetParent(m_Parent);
    }
}

Matrix4 PlatonicMatrixFixTest::GetMatrix_Hexahedron() const {
    // With the fix and the default scalar the lift is 0.8 * 1.85 * kA, about 0.854; without it,
    // kA, about 0.577. The matrix itself keeps a scale of 1 either way.
    return Standing(1, glm::mat3{1}, (m_UseScalingFix ? _platonicScalar * kHexahedronScale : 1) * kA);
}

void PlatonicMatrixFixTest::SetTransformToHexahedron() const {
    // Taking column 3 alone is enough, because this matrix has no turn and a scale of 1, the
    // values set below.
    Transform().SetPosition(GetMatrix_Hexahedron()[3]);
    Transform().SetRotation({});
    Transform().SetLocalScale(Vector3{1});
}
