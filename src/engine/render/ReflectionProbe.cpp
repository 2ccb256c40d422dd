/*
 * Renders the six faces of a cubemap through a temporary camera, reusing one target that is copied
 * out after each face.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

namespace Kiln {

void ReflectionProbe::Render() {
    // The cubemap is kept between renders and replaced only when the size has changed.
    if (!m_Cubemap || m_Cubemap->Width() != m_Size) {
        m_Cubemap = std::make_shared<Texture>(Vector2Int{m_Size}, TextureOptions{.mipmaps = true, .cube = true});
    }
    auto& camera = CreateObject("Probe Camera").AddComponent<Camera>();
    camera.m_Target = RenderTexture::Temporary(m_Cubemap->Size(), {.depth = true});
    camera.m_ClearMode = Camera::ClearMode::Sky;
    camera.m_CullingMask = m_CullingMask;
    camera.m_FieldOfView = 90;
    for (int face = 0; face < 6; ++face) {
        // The last factor flips z, turning the face's axes into those of a camera that looks along
        // its own -z.
        const Matrix4 cameraToWorld =
            Compose(Transform().Position(), {}, Vector3{1}) * Texture::FaceAxes(face) * Compose({}, {}, {1, 1, -1});
        camera.m_ViewOverride = glm::inverse(cameraToWorld);
        camera.Render();
        m_Cubemap->CopyTargetToFace(face, 0);
    }
    // Waits for all six faces, as the smaller mips are computed from them.
    m_Cubemap->GenerateMipmaps();
    DestroyNow(camera.Object());
}

}  // namespace Kiln
