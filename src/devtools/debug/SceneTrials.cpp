/*
 * Holds small scene components for trying out transforms, random placement and rotation, each
 * working by itself from its own engine callback.
 */
#include "devtools/debug/SceneTrials.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/text/Text.h"

void LocalToWorldXformMapping::OnCreate() {
    for (const Kiln::Ref<Kiln::Transform>& point : points) {
        Kiln::Log::Info("{}  {}", point->Object().Name(), TarvanicStudios::Core::Text::Of(point->Position()));
        // The position is read while the point still hangs under its old parent, so this has to
        // come before the move.
        point->SetLocalPosition(point->Position());
        point->SetParent(dump);
    }
    Kiln::Log::Info("{}  {}  {}", std::sqrt(2.0F) / 3, std::sqrt(6.0F) / 3, 1.0F / 3);
}

void RandomCubes::OnFirstFrame() {
    for (int i = 0; i < m_NumCubes; ++i) {
        Kiln::SceneObject& cube = Kiln::Instantiate(m_CubeBlueprint);
        // The cube root spreads the points evenly through the ball instead of crowding them at its
        // centre: a random value of 0.125 gives radius 0.5, and that inner ball holds an eighth of
        // the volume.
        const Kiln::Vector3 inUnitSphere = Kiln::Random::OnUnitSphere() * std::cbrt(Kiln::Random::Value());
        cube.Transform().SetPosition(Transform().Position() + inUnitSphere * m_Scales);
        cube.Transform().SetRotation({});
        // There must be at least one material, since at() throws on an empty list.
        const int material = Kiln::Random::Range(0, static_cast<int>(m_Materials.size()));
        cube.GetOrAddComponent<Kiln::MeshRenderer>().SetSharedMaterial(m_Materials.at(material));
        cube.Transform().SetParent(&Transform());
    }
}

void RotateObject::OnUpdate() {
    constexpr float kDegreesPerSecond = 15;
    // Scaling by the frame time keeps the speed independent of the frame rate, with a full turn
    // every 24 seconds.
    Transform().RotateWorld(Kiln::AngleAxis(kDegreesPerSecond * Kiln::Time::Delta(), Kiln::kUp));
}
