#include "foundation/geometry/ColliderExamples.h"

#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Graphics.h"
#include "foundation/geometry/ConvexDecomposer.h"

namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry {
namespace {

Kiln::PolygonCollider2D* RequireCollider(const Kiln::Component& example) {
    auto* collider = example.GetComponent<Kiln::PolygonCollider2D>();
    if (!collider) Kiln::Log::Error("{}: No PolygonCollider2D is attached to {}", example.TypeName(), example.Name());
    return collider;
}

}  // namespace

void ConvexDecomposerCollideExample::OnFirstFrame() {
    polygonCollider2D = RequireCollider(*this);
}

void ConvexDecomposerCollideExample::OnLateUpdate() {
    if (!show || !polygonCollider2D) return;
    ConvexDecomposer::Polygon outline;
    for (const Kiln::Vector2& point : polygonCollider2D->m_Points) {
        outline.emplace_back(Transform().TransformPoint({point, 0}));
    }
    const float z = Transform().LocalPosition().z;
    for (const ConvexDecomposer::Polygon& piece : ConvexDecomposer::ConvexPartition(outline)) {
        for (int i = 0; i < std::ssize(piece); ++i) {
            Kiln::Graphics::DrawDebugLine({piece[i], z}, {ConvexDecomposer::At(i + 1, piece), z}, Kiln::Colors::kRed);
        }
    }
}

void KilnCollider2DMeshGenExample::OnFirstFrame() {
    polygonCollider2D = RequireCollider(*this);
    GenerateMesh();
}

void KilnCollider2DMeshGenExample::GenerateMesh() {
    Kiln::Log::Error("KilnCollider2DMeshGenExample: This engine version cannot make a mesh from a PolygonCollider2D");
}

}  // namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry
