/*
 * Casts a ray from the screen into the scene and sorts what it meets by tag into atoms, ground and
 * other objects. Both queries go through CastRay, which replaces the shared m_RayCastHitInfo each
 * time, so a caller that needs the hit must read it before the next query. The selection is kept
 * apart from the hit and outlives later rays.
 */
#include "editor/tools/SelectedPrimitiveManager.h"

#include "editor/DesignerTags.h"
#include "editor/interaction/CameraController.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "presentation/stage/DynamicGroundMesh.h"

namespace {

// An object farther along the ray than this counts as a miss.
constexpr float kReach = 1000;
// Leaves out the layer of hidden primitives, so that they neither get selected nor block what lies
// behind them.
constexpr Kiln::LayerMask m_layerMaskIgnorePickedUp =
    Kiln::Layers::kRaycastable & ~Kiln::Layers::Mask(DesignerLayers::kPrimitivesHidden);

}  // namespace

void SelectedPrimitiveManager::OnCreate() {
    m_CameraController = Kiln::FindComponent<Tarvanic::Orivale::Interaction::CameraController>();
    m_DynamicGroundMesh = Kiln::FindComponent<DynamicGroundMesh>();
}

// The result tells whether this ray met an atom, not whether one is selected: an earlier selection
// survives a miss.
bool SelectedPrimitiveManager::SelectPrimitiveAtScreenPosition(const Kiln::Vector2& screenPosition) {
    Kiln::SceneObject* hit = CastRay(screenPosition);
    const bool isAtom = hit && hit->Tag() == DesignerTags::kPlacedAtom;
    if (isAtom) {
        m_SelectedPrimitive = hit;
        m_SelectedFace = m_RayCastHitInfo.triangleIndex;
    } else if (hit && hit->Tag() != DesignerTags::kGround) {
        m_CameraController->AutoFocusOnSceneObject(*hit);
    }
    if (m_Debug) {
        Kiln::Log::Info("SelectPrimitiveAtScreenPosition: {}  Face: {}  VpP: {} tag: {}",
                        m_SelectedPrimitive ? m_SelectedPrimitive->Name() : "", m_SelectedFace, m_SelectedVertsPerPoly,
                        hit ? hit->Tag() : "None");
    }
    return isAtom;
}

std::optional<Kiln::Vector3> SelectedPrimitiveManager::GetGroundIntersection(const Kiln::Vector2& screenPosition) {
    const Kiln::SceneObject* hit = CastRay(screenPosition);
    if (!hit || hit->Tag() != DesignerTags::kGround) return std::nullopt;
    // Measures from the world origin, height included: the point (3, 0, 4) is 5 away and passes
    // with a radius of 5.
    if (glm::length(m_RayCastHitInfo.point) > m_DynamicGroundMesh->m_InteractiveRadius) return std::nullopt;
    return m_RayCastHitInfo.point;
}

// Leaves m_RayCastHitInfo alone, so the last hit stays readable after the selection is gone.
void SelectedPrimitiveManager::ClearSelectedPrimitive() {
    m_SelectedPrimitive = nullptr;
    m_SelectedFace = -1;
    m_SelectedVertsPerPoly = -1;
}

Kiln::SceneObject* SelectedPrimitiveManager::CastRay(const Kiln::Vector2& screenPosition) {
    const Kiln::Ray ray = Kiln::Camera::Main()->ScreenPointToRay(screenPosition);
    m_RayCastHitInfo = Kiln::Raycast(ray, m_layerMaskIgnorePickedUp, kReach).value_or(Kiln::RaycastHit{});
    return m_RayCastHitInfo.object;
}
