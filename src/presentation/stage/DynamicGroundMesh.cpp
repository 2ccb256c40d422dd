/*
 * Sizes the ground from the shadow that the design casts. UpdateGroundMeshes turns the shadow's
 * bounds into a grid radius and a rectangle, and Fit writes these to the grid material, the shadow
 * quad and the ring around it. The meshes must exist before that, so OnFirstFrame and
 * UpdateGroundMeshes both call BuildMeshes, which does its work once. UpdateShadowDistance reads
 * the corners that the last Fit stored.
 */
#include "presentation/stage/DynamicGroundMesh.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "presentation/camera/ShadowBounds.h"

using Kiln::Rect;
using Kiln::Vector2;
using Kiln::Vector3;
namespace ShadowBounds = TarvanicStudios::Features::CameraMethods::ShadowBounds;

namespace {

Rect Square(float halfSide) {
    return Rect::FromMinMax(Vector2{-halfSide}, Vector2{halfSide});
}

/// The corners of a rectangle of the ground plane, whose y is the world's z.
std::vector<Vector3> Corners(const Rect& r) {
    return {{r.x, 0, r.y}, {r.XMax(), 0, r.y}, {r.XMax(), 0, r.YMax()}, {r.x, 0, r.YMax()}};
}

std::shared_ptr<Kiln::Mesh> FlatMesh(std::string name, std::size_t vertexCount, std::vector<int> triangles) {
    const auto mesh = std::make_shared<Kiln::Mesh>(std::move(name));
    mesh->SetNormals(std::vector(vertexCount, Kiln::kUp));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace

void DynamicGroundMesh::OnFirstFrame() {
    BuildMeshes();
}

void DynamicGroundMesh::BuildMeshes() {
    if (m_OuterMesh) return;
    const std::vector quad{3, 1, 0, 3, 2, 1};
    // Vertices 0 to 3 are the outer corners and 4 to 7 the inner ones, in the order in which Fit
    // joins them. Two triangles fill each side: 5, 1, 0 and 4, 5, 0 lie between outer edge 0-1 and
    // inner edge 4-5.
    m_OuterMesh = FlatMesh("OuterMesh", 8, {5, 1, 0, 4, 5, 0, 6, 2, 1, 5, 6, 1, 7, 3, 2, 6, 7, 2, 4, 0, 3, 7, 4, 3});
    m_ShadowMesh = FlatMesh("ShadowMesh", 4, quad);
    const auto collideMesh = FlatMesh("CollisionMesh", 4, quad);
    collideMesh->SetVertices(Corners(Square(m_MaxDimension)));

    m_GroundOuter->GetComponent<Kiln::MeshRenderer>()->SetSharedMesh(m_OuterMesh);
    m_GroundShadow->GetComponent<Kiln::MeshRenderer>()->SetSharedMesh(m_ShadowMesh);
    m_GroundOuter->GetComponent<Kiln::MeshCollider>()->SetSharedMesh(collideMesh);
    // Gives both visible meshes their vertices before any shadow is known. With the default
    // borders the quad reaches 8 from the origin and the ring 9.
    Fit(m_GridFadeBorder, Square(m_GridFadeBorder));
}

void DynamicGroundMesh::UpdateGroundMeshes() {
    BuildMeshes();
    const Kiln::Bounds shadow =
        ShadowBounds::CalculateShadowBounds(*m_CreationRoot, m_LightXform->Forward(), m_ShowBoundGizmo);
    const Vector2 min{shadow.min.x, shadow.min.z};
    const Vector2 max{shadow.max.x, shadow.max.z};
    const Vector2 reach = glm::max(glm::abs(min), glm::abs(max));
    // For a shadow from (-3.2, -1) to (2.5, 4.1) the reach is (3.2, 4.1), so with the default
    // border the radius is 5 + 8 = 13. The rectangle below becomes (-4.5, -1.5) to (3.5, 5.5):
    // rounded outwards, then widened by a half.
    const float radius = std::min(std::ceil(std::max(reach.x, reach.y)) + m_GridFadeBorder, m_MaxDimension);

    m_InteractiveRadius = radius - 1;
    Fit(radius, Rect::FromMinMax(glm::clamp(glm::floor(min) - 0.5F, -radius, radius),
                                 glm::clamp(glm::ceil(max) + 0.5F, -radius, radius)));
}

void DynamicGroundMesh::Fit(float gridRadius, const Rect& shadowRegion) {
    Kiln::Material& material = *m_GroundOuter->GetComponent<Kiln::MeshRenderer>()->SharedMaterial();
    material.Set("_GridRadius", gridRadius);
    material.Set("_GridFadeBorder", m_GridFadeBorder);

    const std::vector<Vector3> inner = Corners(shadowRegion);
    std::vector<Vector3> ring = Corners(Square(gridRadius + m_OuterBorder));
    ring.insert(ring.end(), inner.begin(), inner.end());
    std::ranges::copy(inner, m_ShadowPlaneVertices.begin());
    m_ShadowMesh->SetVertices(inner);
    m_OuterMesh->SetVertices(std::move(ring));
}

void DynamicGroundMesh::UpdateShadowDistance(const Vector3& camPosition) const {
    // The start value of 2 keeps the shadow distance at 12 or more, however near the camera is to
    // the corners.
    float farthest = 2;
    for (const Vector3& corner : m_ShadowPlaneVertices)
        farthest = std::max(farthest, glm::distance(camPosition, corner));
    Kiln::QualitySettings::Get().shadowDistance = farthest + 10;
}

void DynamicGroundMesh::ShowShadowBounds() const {
    ShadowBounds::CalculateShadowBounds(*m_CreationRoot, m_LightXform->Forward(), true);
    ShadowBounds::CalculateShadowBoundsOriginal(*m_CreationRoot, m_LightXform->Forward(), true);
}
