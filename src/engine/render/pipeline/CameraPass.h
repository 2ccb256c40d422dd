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
    /// Whether the render keeps the camera's picture from before its image effects, with its depth, for the frames
    /// after it: the frame loop's renders do, so that a change to an effect alone runs the effects again over it.
    enum class Keeping { Nothing, PictureBeforeEffects };

    explicit CameraPass(Camera& camera, Keeping keeping = Keeping::Nothing) : m_Camera(camera), m_Keeping(keeping) {}

    void Run();
    /// Runs the camera's image effects again over the picture kept from before them, into its target, as the last
    /// render did. False, with the target as it was, when it kept none of its size.
    bool RunEffectsAgain();

private:
    bool IsDraft() const;
    void Gather();
    void SetViewValues();
    void SetLightValues();
    void DrawBackground();
    void DrawMeshes(bool draft);
    void DrawDebugLines() const;
    std::vector<ImageEffect*> Effects() const;
    /// Where the scene is drawn for the effects: the picture kept from the last render where it still fits, if the
    /// render `keeps` one.
    std::shared_ptr<RenderTexture> PictureFor(bool keeps, Vector2Int size, int samples);
    void ApplyEffects(std::shared_ptr<RenderTexture> picture, const std::vector<ImageEffect*>& effects);

    Camera& m_Camera;
    Keeping m_Keeping;
    std::vector<MeshRenderer*> m_Renderers;
    Matrix4 m_WorldToClip;
};

}  // namespace Kiln
