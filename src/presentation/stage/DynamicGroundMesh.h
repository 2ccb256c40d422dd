#pragma once

#include <array>
#include <memory>

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Kiln {
class Mesh;
}

/// Keeps the ground fitted to the design: a quad that receives its shadow, a cheaper ring around that, and a fixed
/// square for ray casts.
class DynamicGroundMesh : public Kiln::Component {
public:
    void UpdateGroundMeshes();
    void UpdateShadowDistance(const Kiln::Vector3& camPosition) const;
    /// A debugging aid: works out the shadow's bounds both ways and changes nothing.
    void ShowShadowBounds() const;

    Kiln::Ref<Kiln::SceneObject> m_GroundOuter;
    Kiln::Ref<Kiln::SceneObject> m_GroundShadow;
    Kiln::Ref<Kiln::Transform> m_LightXform;
    Kiln::Ref<Kiln::Transform> m_CreationRoot;
    /// The largest grid radius, and half the side of the collision square.
    float m_MaxDimension = 20;
    float m_OuterBorder = 1;
    float m_GridFadeBorder = 8;
    bool m_ShowBoundGizmo = false;
    /// Shapes can be stood on the ground only this near the origin.
    float m_InteractiveRadius = 8;

private:
    void OnFirstFrame() override;

    void BuildMeshes();
    void Fit(float gridRadius, const Kiln::Rect& shadowRegion);

    std::shared_ptr<Kiln::Mesh> m_ShadowMesh;
    std::shared_ptr<Kiln::Mesh> m_OuterMesh;
    std::array<Kiln::Vector3, 4> m_ShadowPlaneVertices;
};
