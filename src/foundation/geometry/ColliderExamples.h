#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Kiln {
class Mesh;
class PolygonCollider2D;
}  // namespace Kiln

namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry {

/// Outlines the convex pieces of its object's polygon collider with debug lines.
class ConvexDecomposerCollideExample : public Kiln::Component {
public:
    Kiln::Ref<Kiln::PolygonCollider2D> polygonCollider2D;
    bool show = false;

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;
};

/// Asks for the mesh of its object's polygon collider, and reports that the engine cannot make one.
class KilnCollider2DMeshGenExample : public Kiln::Component {
public:
    static void GenerateMesh();

    Kiln::Ref<Kiln::PolygonCollider2D> polygonCollider2D;
    std::shared_ptr<Kiln::Mesh> polygonColliderMesh;

private:
    void OnFirstFrame() override;
    void OnDestroy() override { polygonColliderMesh.reset(); }
};

}  // namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry
