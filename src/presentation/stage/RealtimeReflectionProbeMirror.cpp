/*
 * Late in each frame, moves the probe to the main camera's position with y negated, then renders
 * it; without a main camera it does neither.
 */
#include "presentation/stage/RealtimeReflectionProbeMirror.h"

#include "engine/render/Camera.h"
#include "engine/render/ReflectionProbe.h"

void RealtimeReflectionProbeMirror::OnCreate() {
    probe = GetComponent<Kiln::ReflectionProbe>();
}

void RealtimeReflectionProbeMirror::OnLateUpdate() {
    const Kiln::Camera* camera = Kiln::Camera::Main();
    if (!camera) return;
    probe->Transform().SetPosition(camera->Transform().Position() * Kiln::Vector3{1, -1, 1});
    probe->Render();
}
