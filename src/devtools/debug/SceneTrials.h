#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace Kiln {
class Material;
}

/// Logs the world position of each point, makes that its local position and moves it under `dump`.
class LocalToWorldXformMapping : public Kiln::Component {
public:
    std::vector<Kiln::Ref<Kiln::Transform>> points;
    Kiln::Ref<Kiln::Transform> dump;

private:
    void OnCreate() override;
};

/// Scatters copies of a blueprint around itself, each with one of the materials.
class RandomCubes : public Kiln::Component {
public:
    int m_NumCubes = 10;
    Kiln::Blueprint m_CubeBlueprint;
    std::vector<std::shared_ptr<Kiln::Material>> m_Materials;
    /// The radii of the cloud.
    Kiln::Vector3 m_Scales{5, 4, 3};

private:
    void OnFirstFrame() override;
};

/// Turns slowly about the world's up axis.
class RotateObject : public Kiln::Component {
    void OnUpdate() override;
};

/// Marks an object for trials with colliders, and does nothing itself.
class ColliderInteractionTest : public Kiln::Component {};
