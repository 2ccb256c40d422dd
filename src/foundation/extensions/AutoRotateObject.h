#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Kiln {
class Material;
}

namespace TarvanicStudios::Features::SceneObjects {

/// For demonstrations: tumbles a mesh about a random axis and cycles the colour of its material, which it shares.
class AutoRotateObject : public Kiln::Component {
public:
    /// One frame's worth. It does not run by itself.
    void RotateObject();

    float maxSpeed = 40;  ///< Degrees a second
    float colorSpeed = 0.4F;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float speed = 1;
    Kiln::Vector3 axis{};
    std::shared_ptr<Kiln::Material> material;
};

}  // namespace TarvanicStudios::Features::SceneObjects
