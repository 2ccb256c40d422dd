#pragma once

#include <memory>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/gl/Program.h"

namespace Kiln {

class Camera;
class ImageEffect;
class MeshRenderer;
class RenderTexture;

/// One render of one camera: shadows, background, meshes, lines, image effects.
class CameraPass {
public:
    explicit CameraPass(Camera& camera) : m_Camera(camera) {}

    void Run();

private:
    bool IsDraft() const;
    void Gather();
    void SetViewValues();
    void SetLightValues();
    void DrawBackground();
    void DrawMeshes(bool draft);
    void DrawDebugLines() const;
    void ApplyEffects(std::shared_ptr<RenderTexture> picture, const std::vector<ImageEffect*>& effects);

    Camera& m_Camera;
    std::vector<MeshRenderer*> m_Renderers;
    Matrix4 m_WorldToClip;
};

}  // namespace Kiln
