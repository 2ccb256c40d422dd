#pragma once

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

/// The scene's main camera, at the origin and clearing to `background`. Call it while a scene is built.
inline Kiln::Camera& AddMainCamera(const Kiln::Color& background) {
    auto& camera = Kiln::CreateObject("Camera").AddComponent<Kiln::Camera>();
    camera.Object().SetTag(Kiln::Camera::kMainTag);
    camera.m_Background = background;
    return camera;
}
