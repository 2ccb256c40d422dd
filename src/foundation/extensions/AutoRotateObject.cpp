#include "foundation/extensions/AutoRotateObject.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace TarvanicStudios::Features::SceneObjects {

void AutoRotateObject::OnCreate() {
    material = GetComponent<Kiln::MeshRenderer>()->SharedMaterial();
}

void AutoRotateObject::OnEnable() {
    speed = Kiln::Random::Range(0.5F, 2.0F) * maxSpeed;
    if (Kiln::Random::Value() <= 0.5F) speed = -speed;
    axis = Kiln::ToEuler(Kiln::Random::Rotation());
}

void AutoRotateObject::OnDisable() {
    material->Set("_Color", Kiln::Colors::kWhite);
}

void AutoRotateObject::RotateObject() {
    Transform().RotateLocal(Kiln::AngleAxis(speed * Kiln::Time::Delta(), axis));
    const float hue = std::abs(std::sin(static_cast<float>(Kiln::Time::Real()) * colorSpeed));
    material->Set("_Color", Kiln::Color::FromHsv(hue, 1, 1));
}

}  // namespace TarvanicStudios::Features::SceneObjects
