#pragma once

#include <optional>

#include "engine/physics/Raycast.h"
#include "engine/scene/Component.h"

class DynamicGroundMesh;

namespace Tarvanic::Orivale::Interaction {
class CameraController;
}

/// Finds the atom or the ground under a screen position, and holds the selection that the tools act on.
class SelectedPrimitiveManager : public Kiln::Component {
public:
    /// Selects the atom there, if there is one; otherwise the selection stays. Hitting anything that is neither an atom
    /// nor the ground turns the camera to it.
    bool SelectPrimitiveAtScreenPosition(const Kiln::Vector2& screenPosition);
    /// The point there, if it lies on the part of the ground that can be built on.
    std::optional<Kiln::Vector3> GetGroundIntersection(const Kiln::Vector2& screenPosition);
    void ClearSelectedPrimitive();

    Kiln::Ref<Kiln::SceneObject> m_SelectedPrimitive;
    int m_SelectedFace = -1;  ///< A triangle of the selected atom's collision mesh.
    int m_SelectedVertsPerPoly = -1;
    bool m_Debug = false;
    /// Of the last ray, whatever it met. Its object is empty after a miss.
    Kiln::RaycastHit m_RayCastHitInfo;

private:
    void OnCreate() override;

    /// The object that was hit, if any.
    Kiln::SceneObject* CastRay(const Kiln::Vector2& screenPosition);

    Kiln::Ref<Tarvanic::Orivale::Interaction::CameraController> m_CameraController;
    Kiln::Ref<DynamicGroundMesh> m_DynamicGroundMesh;
};
