/*
 * Builds the shape database on creation, adds one atom on the first frame and, at each update,
 * replaces the selection with what a ray through the screen centre hits.
 */
#include "editor/atoms/PrimitiveManager.h"

#include "editor/DesignerTags.h"
#include "editor/atoms/AtomManager.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "engine/physics/Raycast.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {

void PrimitiveManager::OnCreate() {
    Tarvanic::Orivale::Primitives::PlatonicDatabase::Build_PlatonicDatabase();
}

void PrimitiveManager::OnFirstFrame() {
    if (auto* atoms = Kiln::FindComponent<AtomManager>()) atoms->AddAtomToRoot({}, m_Shape, Kiln::Vector3(1));
}

void PrimitiveManager::OnUpdate() {
    const Kiln::Camera* camera = Kiln::Camera::Main();
    // Without a main camera the last selection stands.
    if (!camera) return;
    const Kiln::Ray ray = camera->ScreenPointToRay(Kiln::Screen::Size() / 2.f);
    const auto hit = Kiln::Raycast(ray, Kiln::Layers::kRaycastable, 1000);
    const bool isAtom = hit && hit->object->Tag() == DesignerTags::kPlacedAtom;
    m_SelectedPrimitive = isAtom ? hit->object : nullptr;
    // Object and face change together: a miss, or a hit on something other than a placed atom,
    // gives null and -1.
    m_SelectedFace = isAtom ? hit->triangleIndex : -1;
}

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
