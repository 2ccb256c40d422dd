/*
 * Renders one camera, from its PreCull callback to its finished image. Run gathers the visible
 * layers' renderers, decides whether to draw straight into the target or into a separate picture,
 * publishes light and view values, and then draws background, meshes and debug lines before the
 * image effects. The values travel through the globals of RenderSettings, so they must be set
 * before the drawing steps copy them into each program. RunEffectsAgain skips the scene and feeds
 * the picture kept by an earlier Run to the effects. The shadow map, the last view and the dark
 * environment are shared between passes.
 */
#include "engine/render/pipeline/CameraPass.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/ImageEffectLogging.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/pipeline/ImageLighting.h"
#include "engine/render/pipeline/RenderLists.h"
#include "engine/render/pipeline/ShadowMap.h"

namespace Kiln {
namespace {

constexpr int kDraftLod = 200;

// The device is queried when this state is built, which needs a current context. The view is that
// of the last render that got as far as IsDraft.
struct ScreenState {
    bool isSoftware = GraphicsDevice::Query().IsSoftware();
    std::optional<Matrix4> lastView;
};

Static<ScreenState> s_Screen;
Static<ShadowMap> s_ShadowMap;
Static<std::shared_ptr<Texture>> s_Darkness;

/// The environment of a scene that has none.
const std::shared_ptr<Texture>& Darkness() {
    // Made on first use by copying one cleared texel to all six faces. This changes the render
    // target, so Run sets its own target after the light values.
    if (!*s_Darkness) {
        RenderTexture blank{Vector2Int{1}};
        Graphics::SetTarget(&blank);
        Graphics::Clear(Colors::kClear);
        *s_Darkness = std::make_shared<Texture>(blank.Size(), TextureOptions{.cube = true});
        for (int face = 0; face < 6; ++face) (*s_Darkness)->CopyTargetToFace(face, 0);
    }
    return *s_Darkness;
}

void SetGlobal(const char* name, UniformValue value) {
    RenderSettings::Get().globals.insert_or_assign(name, std::move(value));
}

/// True when all eight corners lie beyond one side of the view.
bool IsOutOfView(const Bounds& box, const Matrix4& worldToClip) {
    // Each bit stands for one side: left, right, below, above, behind. The AND keeps a bit only
    // while all corners so far lie beyond that side. Corners off the left (1) and off the right
    // (2) give 1 & 2 = 0, so a box that spans the view is kept. The test errs towards drawing: a
    // box that misses the view diagonally may pass.
    unsigned beyond = ~0U;
    for (int corner = 0; corner < 8 && beyond != 0; ++corner) {
        const Vector4 p = worldToClip * Vector4{box.Corner(corner), 1};
        beyond &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.w < 0) << 4;
    }
    return beyond != 0;
}

}  // namespace

void CameraPass::Run() {
    // PreCull comes before Gather so that its changes to layers, meshes and materials count in
    // this frame. PreRender comes before the target and rectangle are read, so it may still
    // redirect the camera.
    Guarded([&] { m_Camera.PreCull(); });
    Gather();
    Guarded([&] { m_Camera.PreRender(); });

    const std::shared_ptr<RenderTexture> target = m_Camera.m_Target;
    const Rect pixels = m_Camera.PixelRect();
    // An empty rectangle ends the pass before PostRender and Rendered, although PreCull and
    // PreRender have run.
    if (pixels.IsEmpty()) return;

    const std::vector<ImageEffect*> effects = Effects();
    const bool clears =
        m_Camera.m_ClearMode == Camera::ClearMode::Sky || m_Camera.m_ClearMode == Camera::ClearMode::SolidColor;
    // IsDraft stands last because it has side effects: it replaces the remembered view and may
    // request a redraw. Cameras with a target, or that do not clear, must not reach it.
    const bool draft = !target && clears && IsDraft();
    // A target brings its own sample count. A camera that does not clear draws over what the
    // screen already shows, so it gets 1 and needs no separate picture for the samples' sake. With
    // antialiasing at 4, a clearing screen camera gets 4, and 1 in a draft.
    const int samples = target             ? target->TargetOptions().samples
                        : clears && !draft ? QualitySettings::Get().antiAliasing.Get()
                                           : 1;
    // A camera that carries effects keeps its picture while none of them is on too, so that switching the first on or
    // the last off runs the effects alone. A draft is kept only while an effect is on, and either way it asks for
    // the frame after it to be drawn afresh.
    const bool keeps = m_Keeping == Keeping::PictureBeforeEffects &&
                       (!effects.empty() || (!draft && !m_Camera.Object().GetComponents<ImageEffect>().empty()));
    // Dropping the old picture makes RunEffectsAgain return false instead of running effects over
    // a stale scene.
    if (m_Keeping == Keeping::PictureBeforeEffects && !keeps) m_Camera.m_PictureBeforeEffects.reset();
    // The screen has no samples of its own, and effects need the picture as a texture.
    const bool indirect = keeps || !effects.empty() || (!target && samples > 1);
    const auto picture = indirect ? PictureFor(keeps, pixels.Size(), samples) : target;

    // Light values may draw the shadow map and the lighting probes, which change the framebuffer
    // and the front face. SetViewValues then sets the front face again and SetTarget the target,
    // so this order matters.
    SetLightValues();
    SetViewValues();
    // A separate picture is only as large as the camera's rectangle, so it is drawn from its
    // origin. For a rectangle at x = 400 the picture still starts at 0, and ApplyEffects moves it
    // into place.
    Graphics::SetTarget(picture.get(), indirect ? Rect{0, 0, pixels.width, pixels.height} : pixels);
    DrawBackground();
    DrawMeshes(draft);
    DrawDebugLines();
    Guarded([&] { m_Camera.PostRender(); });
    // Multisampled contents must be resolved before an effect can sample them. The pointer is null
    // when the scene went straight to the screen.
    if (picture) picture->Resolve();
    if (indirect) ApplyEffects(picture, effects);
    Guarded([&] { m_Camera.Rendered(); });
}

bool CameraPass::RunEffectsAgain() {
    const std::vector<ImageEffect*> effects = Effects();
    const std::shared_ptr<RenderTexture>& kept = m_Camera.m_PictureBeforeEffects;
    if (!kept) return false;
    Guarded([&] { m_Camera.PreRender(); });  // which may point the camera at a target of its own
    // A kept picture of another size would be stretched, so the caller has to render the scene
    // again.
    if (kept->Size() != Vector2Int{m_Camera.PixelRect().Size()}) return false;
    // Another camera may have written the globals since, so this camera's view is put back before
    // its effects run.
    SetViewValues();
    ApplyEffects(kept, effects);
    Guarded([&] { m_Camera.Rendered(); });
    return true;
}

std::vector<ImageEffect*> CameraPass::Effects() const {
    std::vector<ImageEffect*> effects = m_Camera.Object().GetComponents<ImageEffect>();
    // The remaining effects keep the order of GetComponents, which is the order they run in.
    std::erase_if(effects, [](const ImageEffect* effect) { return !effect->IsActiveAndEnabled(); });
    return effects;
}

std::shared_ptr<RenderTexture> CameraPass::PictureFor(bool keeps, Vector2Int size, int samples) {
    // The options are adjusted to what is supported before they are compared. Comparing the raw
    // request would replace the kept picture in every frame wherever the two differ.
    const RenderTextureOptions options = RenderTexture::Supported({.depth = true, .samples = samples});
    if (!keeps) return RenderTexture::Temporary(size, options);
    std::shared_ptr<RenderTexture>& kept = m_Camera.m_PictureBeforeEffects;
    if (!kept || kept->Size() != size || kept->TargetOptions() != options)
        kept = RenderTexture::Temporary(size, options);
    return kept;
}

// Without a GPU, multisampling and fine shading more than double the cost of a frame, and in motion nobody misses them.
// A draft asks for one more frame, so that the view that comes to rest is drawn in full.
bool CameraPass::IsDraft() const {
    const Matrix4 view = m_Camera.WorldToCamera();
    // The exchange stores the new view even on a GPU, as it is evaluated before isSoftware. On the
    // first call there is no old view, so the view is compared with itself and no draft results.
    // After a draft, an unchanged view compares equal and is drawn in full.
    const bool draft = std::exchange(s_Screen->lastView, view).value_or(view) != view && s_Screen->isSoftware;
    if (draft) RequestRedraw();
    return draft;
}

void CameraPass::Gather() {
    for (MeshRenderer* renderer : RenderLists::Get().Renderers()) {
        const bool onLayer = m_Camera.m_CullingMask & Layers::Mask(renderer->Object().Layer());
        // Renderers without a mesh or a material stop here, so later steps use both without
        // checking.
        if (onLayer && renderer->SharedMesh() && renderer->SharedMaterial()) m_Renderers.push_back(renderer);
    }
    // The instance id settles ties, which makes the order independent of the shuffling in
    // RenderLists::Remove. The shadow map relies on this as well: it compares its casters in order
    // and would redraw if they merely changed places.
    std::ranges::sort(m_Renderers, {}, [](const MeshRenderer* renderer) {
        return std::pair{renderer->SharedMaterial()->m_Order, renderer->InstanceId()};
    });
}

void CameraPass::SetLightValues() {
    const Light* light = RenderLists::Get().m_Light;
    if (light && !light->IsActiveAndEnabled()) light = nullptr;
    const QualityLevel& level = QualitySettings::Get().CurrentLevel();
    // A strength of 0 covers every case without shadows: no active light, a light that casts none,
    // or a quality level with no map.
    const float strength =
        light && light->m_CastsShadows && level.shadowMapSize > 0 ? light->m_ShadowStrength.Get() : 0;
    if (!s_ShadowMap->Depth()) s_ShadowMap->Update({}, {}, 1);  // shaders need a map to sample even without shadows
    // This has to precede the reads of TexelSize, WorldToMap and Depth below, which describe the
    // latest map.
    if (strength > 0 && !m_Renderers.empty())
        s_ShadowMap->Update(m_Renderers, light->Transform().Rotation(), level.shadowMapSize);

    // A light shines along its forward axis, so the way to it is the reverse. Without a light the
    // direction is merely a valid one, as the colour is black.
    const Vector3 toLight = light ? -light->Transform().Forward() : kUp;
    const Vector3 lightColor = light ? light->m_Color->Linear().Rgb() * light->m_Intensity.Get() : Vector3{};
    SetGlobal("_ToLight", toLight);
    SetGlobal("_LightColor", lightColor);
    SetGlobal("_ShadowMap", s_ShadowMap->Depth());
    const float texel = s_ShadowMap->TexelSize();
    // The bias counts in shadow texels, so it grows with the area that the map covers. A map 1024
    // wide over 17.6 units has texels of about 0.017, and a bias of 2 lifts points by 0.034
    // towards the light. The lift stands on the right of the product, so it applies in world
    // space, before the change to map coordinates.
    const Vector3 lift = light ? -light->Transform().Forward() * light->m_ShadowBias.Get() * texel : Vector3{};
    SetGlobal("_WorldToShadow", s_ShadowMap->WorldToMap() * Compose(lift, {}, Vector3{1}));
    // One texel in map coordinates, about 0.001 for a map 1024 wide; 0 turns softening off.
    const float softness = level.softShadows ? 1 / static_cast<float>(s_ShadowMap->Depth()->Width()) : 0;
    SetGlobal("_Shadow", Vector3{strength, texel * (light ? light->m_ShadowNormalBias.Get() : 1), softness});
    const std::shared_ptr<Texture>& environment = RenderSettings::Get().environment;
    SetGlobal("_Environment", environment ? environment : Darkness());
    SetGlobal("_KeyLight", environment ? lightColor * ImageLighting::KeyLightFactor(environment, toLight) : lightColor);
    SetGlobal("_RoomLight", environment ? ImageLighting::RoomLight(environment) : Vector3{});
    SetGlobal("_BrdfLookup", ImageLighting::BrdfLookup());
}

void CameraPass::SetViewValues() {
    const Matrix4 view = m_Camera.WorldToCamera();
    // DrawMeshes also culls against this matrix, so it must be current before any mesh is drawn.
    m_WorldToClip = m_Camera.Projection() * view;
    SetGlobal("_WorldToClip", m_WorldToClip);
    SetGlobal("_CameraToWorld", glm::inverse(view));
    SetGlobal("_Projection", m_Camera.Projection());
    // A mirroring view has a negative determinant and reverses the winding of every triangle.
    // Without the switch, front faces would count as back faces.
    glFrontFace(glm::determinant(view) < 0 ? GL_CW : GL_CCW);
}

void CameraPass::DrawBackground() {
    if (m_Camera.m_ClearMode == Camera::ClearMode::Nothing) return;
    Graphics::ClearDepth();
    if (m_Camera.m_ClearMode == Camera::ClearMode::DepthOnly) return;

    const std::shared_ptr<Material>& sky = RenderSettings::Get().sky;
    // Sky mode without a sky material falls through to the background colour.
    if (m_Camera.m_ClearMode == Camera::ClearMode::Sky && sky) {
        const Program& program = sky->Apply();
        program.Set(RenderSettings::Get().globals);
        // A sky may be staged for the viewer, but the faces of a probe must fit together.
        program.Set("_IsBackdrop", m_Camera.m_ViewOverride->has_value() ? 0.0F : 1.0F);
        Graphics::DrawFullScreen();
    } else {
        Graphics::Clear(m_Camera.m_Background);
    }
}

void CameraPass::DrawMeshes(bool draft) {
    // Gather admits no null material, so the first renderer in view always differs from this empty
    // pair and sets the program before it is used.
    std::pair<const Material*, int> current{};
    const Program* program = nullptr;
    for (const MeshRenderer* renderer : m_Renderers) {
        if (IsOutOfView(renderer->WorldBounds(), m_WorldToClip)) continue;
        const decltype(current) wanted{renderer->SharedMaterial().get(), renderer->m_Pass};
        // Material and globals are applied again only when the material or pass changes between
        // neighbours, which the sort by material order helps to make rare.
        if (std::exchange(current, wanted) != wanted) {
            Shader& shader = renderer->SharedMaterial()->Shader();
            const int lod = shader.MaximumLod();
            // The limit matters only while Apply runs and is then put back, as other materials may
            // share the shader. The minimum keeps a draft from raising it: 600 becomes 200, while
            // 100 stays 100.
            if (draft) shader.SetMaximumLod(std::min(lod, kDraftLod));
            program = &renderer->SharedMaterial()->Apply(renderer->m_Pass);
            shader.SetMaximumLod(lod);
            program->Set(RenderSettings::Get().globals);
        }
        program->Set("_ObjectToWorld", renderer->Transform().LocalToWorld());
        renderer->SharedMesh()->Draw();
    }
}

void CameraPass::DrawDebugLines() const {
    if (&m_Camera != Camera::Main() || RenderLists::Get().m_DebugLines.empty()) return;
    Material material{Shader::Load("lines")};
    for (const RenderLists::DebugLine& line : RenderLists::Get().m_DebugLines) {
        // Each line may differ in its depth test, so the lines are drawn one at a time with the
        // state set before each.
        material.m_State.depthTest = line.depthTest;
        Graphics::DrawLines(std::array{line.from, line.to}, line.color, material);
    }
}

void CameraPass::ApplyEffects(std::shared_ptr<RenderTexture> picture, const std::vector<ImageEffect*>& effects) {
    RenderTexture* target = m_Camera.m_Target.Get().get();
    // Only a picture as large as the whole target lets the last effect write straight into it. For
    // a camera on the left half of an 800 by 600 target, the picture is 400 by 600, so the result
    // goes through a temporary and is blitted into the rectangle.
    const bool fillsTarget = picture->Size() == Graphics::SizeOf(target);
    if (std::ranges::any_of(effects, [&](const ImageEffect* effect) { return effect->NeedsDepth(picture->Size()); }))
        SetGlobal("_CameraDepthTexture", picture->ResolveDepth());

    const std::shared_ptr<RenderTexture> scene = picture;  // keeps the depth texture out of the pool
    for (ImageEffect* effect : effects) {
        const auto next = effect == effects.back() && fillsTarget ? nullptr : RenderTexture::Temporary(picture->Size());
        ImageEffectLogging::Report(*effect, *picture, next ? next.get() : target);
        Guarded([&] { effect->Process(picture, next ? next.get() : target); });
        // After a last effect that wrote straight into the target this becomes null, which skips
        // the blit below. With no effects at all the picture is still set and is blitted as it is.
        picture = next;
    }
    if (picture) Graphics::Blit(picture, target, m_Camera.PixelRect());
    // The entry would otherwise keep the depth texture alive and show it to later cameras.
    RenderSettings::Get().globals.erase("_CameraDepthTexture");
}

}  // namespace Kiln
