#include "engine/render/pipeline/ShadowMap.h"

#include <GLES3/gl3.h>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Kiln {
namespace {

/// Keeps the map's rim empty, since everything beyond the map reads the rim.
constexpr float kMargin = 1.1F;
/// A small design would otherwise get a far harder shadow than a large one.
constexpr float kLeastWidth = 16;

}  // namespace

void ShadowMap::Update(std::span<MeshRenderer* const> renderers, const Quaternion& lightRotation, int size) {
    std::vector<Caster> casters;
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->m_CastsShadows) continue;
        const Mesh* mesh = renderer->SharedMesh().get();
        casters.push_back({renderer->InstanceId(), mesh, mesh->Revision(), renderer->Transform().LocalToWorld()});
    }
    const bool resized = !m_Depth || m_Depth->Width() != size;
    if (!resized && casters == m_Casters && lightRotation == m_LightRotation) return;

    m_Casters = std::move(casters);
    m_LightRotation = lightRotation;
    if (resized) Allocate(size);
    Draw();
}

void ShadowMap::Allocate(int size) {
    m_Depth = std::make_shared<Texture>(Vector2Int{size}, TextureOptions{TextureFormat::Depth24});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    m_Framebuffer = GlObject{GlObject::Kind::Framebuffer};
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth->GlName(), 0);
}

void ShadowMap::Draw() {
    const Matrix4 toLight = glm::mat4_cast(glm::conjugate(m_LightRotation));
    // The map covers the box around the casters in the world, turned to the light, so that the same shapes get the
    // same map whether they are drawn one by one or merged into one mesh.
    std::optional<Bounds> covered;
    for (const Caster& caster : m_Casters) {
        const Bounds box = caster.mesh->LocalBounds().Transformed(caster.localToWorld);
        if (!covered) covered = box;
        covered->Encapsulate(box);
    }
    const Bounds box = covered.value_or(Bounds{}).Transformed(toLight);
    const float width = std::max({box.Size().x, box.Size().y, kLeastWidth}) * kMargin;
    const Vector3 size{width, width, box.Size().z + 2};
    m_WorldToMap = Compose(0.5F - box.Center() / size, {}, 1.0F / size) * toLight;
    m_TexelSize = width / static_cast<float>(m_Depth->Width());

    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Depth->Width(), m_Depth->Height());
    glDisable(GL_SCISSOR_TEST);
    Graphics::ClearDepth();
    glFrontFace(GL_CW);
    const Program& program = Material{Shader::Load("depth")}.Apply();
    const Matrix4 worldToClip = Compose(Vector3{-1}, {}, Vector3{2}) * m_WorldToMap;
    for (const Caster& caster : m_Casters) {
        program.Set("_ObjectToClip", worldToClip * caster.localToWorld);
        caster.mesh->Draw();
    }
}

}  // namespace Kiln
