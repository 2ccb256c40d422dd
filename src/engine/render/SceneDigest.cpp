/*
 * Folds the state that decides the cameras' picture into one number, in a fixed order: the
 * cameras, the light, the surroundings, then quality and screen. Objects held by pointer mostly
 * enter by address, so replacing one changes the sum while altering its content does not. Such
 * alterations have to ask for a redraw themselves, as Texture does when its pixels are set.
 */
#include "engine/render/SceneDigest.h"

#include "engine/core/Redraw.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/pipeline/RenderLists.h"

namespace Kiln {
namespace {

// The flag goes in first, so that an empty optional differs from one that holds a zero.
template <class T>
void AddOptional(Redraw::Digest& digest, const std::optional<T>& value) {
    digest.Add(value.has_value());
    if (value) digest.Add(*value);
}

void AddUniforms(Redraw::Digest& digest, const Uniforms& uniforms) {
    for (const auto& [name, value] : uniforms) {
        digest.AddBytes(std::as_bytes(std::span{name}));
        // The index tells apart values of different types whose bytes happen to agree.
        digest.Add(value.index());
        std::visit(
            [&digest]<class T>(const T& plain) {
                if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>) {
                    digest.Add(plain.get());
                } else {
                    digest.Add(plain);
                }
            },
            value);
    }
}

// The address sets cameras with equal fields apart. A new field that alters the view, and whose
// change asks for no redraw, has to be added here, or changing it leaves the old picture standing.
void AddCamera(Redraw::Digest& digest, const Camera& camera) {
    digest.Add(&camera);
    digest.Add(camera.m_ClearMode);
    digest.Add(camera.m_Background);
    digest.Add(camera.m_CullingMask);
    digest.Add(camera.m_Orthographic);
    digest.Add(camera.m_FieldOfView);
    digest.Add(camera.m_OrthographicSize);
    digest.Add(camera.m_Near);
    digest.Add(camera.m_Far);
    digest.Add(camera.m_Depth);
    digest.Add(camera.m_Viewport);
    digest.Add(camera.m_Target.get());
    AddOptional(digest, camera.m_AspectOverride);
    AddOptional(digest, camera.m_ViewOverride);
    AddOptional(digest, camera.m_ProjectionOverride);
}

// Without a light only the null address is added, which is enough for the sum to change when a
// light goes out or comes on.
void AddLight(Redraw::Digest& digest, const Light* light) {
    digest.Add(light);
    if (!light) return;
    digest.Add(light->m_Color);
    digest.Add(light->m_Intensity);
    digest.Add(light->m_ShadowStrength);
    digest.Add(light->m_CastsShadows);
    digest.Add(light->m_ShadowBias);
    digest.Add(light->m_ShadowNormalBias);
}

}  // namespace

uint64_t SceneDigest() {
    Redraw::Digest digest;
    for (const Camera* camera : Camera::Enabled()) AddCamera(digest, *camera);
    const Ref<Light>& light = RenderLists::Get().m_Light;
    // A light that is switched off counts as none, so editing its fields meanwhile does not change
    // the sum.
    AddLight(digest, light && light->IsActiveAndEnabled() ? light.Get() : nullptr);

    const RenderSettings& settings = RenderSettings::Get();
    digest.Add(settings.sky.get());
    digest.Add(settings.environment.get());
    AddUniforms(digest, settings.globals);

    const QualitySettings& quality = QualitySettings::Get();
    digest.Add(quality.level);
    digest.Add(quality.antiAliasing);
    digest.Add(Screen::Size());
    digest.Add(Screen::Dpi());
    return digest.Value();
}

}  // namespace Kiln
