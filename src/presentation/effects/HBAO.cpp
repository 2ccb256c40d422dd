#include "presentation/effects/HBAO.h"

#include <array>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "foundation/time/TimeEx.h"
#include "settings/CustomSettings.h"

using Orivale3D::DesignStudio::IFX::IFXRefreshMode;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using namespace Kiln;

namespace {

constexpr std::array kSampleDirections{3, 4, 6, 8, 8};
constexpr float kFadeSeconds = 0.75F;

/// The enumerator's number if it lies between the two, and otherwise that of `fallback`.
template <class Enum>
int Within(Enum value, Enum first, Enum last, Enum fallback) {
    return static_cast<int>(value >= first && value <= last ? value : fallback);
}

/// The scale and offset that turn a pixel of a picture of this size into its x and y per unit of z.
Vector4 ProjectionInfo(const Matrix4& projection, const Vector2& size) {
    const Vector2 zoom{projection[0].x, projection[1].y};
    return {-2.0F / (size * zoom), (1.0F - Vector2{projection[2]}) / zoom};
}

}  // namespace

void HBAO::OnCreate() {
    Log::Warning("HBAO - Using DepthTextureMode");
}

void HBAO::OnEnable() {
    if (!hbaoShader || !hbaoShader->IsSupported()) {
        Log::Warning("{}", hbaoShader ? "HBAO shader is not supported on this platform." : "HBAO shader is missing.");
        return SetEnabled(false);
    }
    CreateMaterial();
    _renderThisFrameHBAO = true;
}

void HBAO::OnDisable() {
    StopAllRoutines();
    _isAnimating = false;
    rt.reset();
}

void HBAO::ApplyPreset(Preset preset) {
    m_ColorBleedingSettings = ColorBleedingSettings{};
    const auto set = [this](Quality quality, const AOSettings& ao, Blur blur) {
        m_GeneralSettings = GeneralSettings{.quality = quality, .showType = m_GeneralSettings->showType};
        m_AOSettings = ao;
        m_BlurSettings = BlurSettings{.amount = blur};
    };
    switch (preset) {
        case Preset::FastestPerformance:
            set(Quality::Lowest, {.radius = 0.5F, .maxRadiusPixels = 64}, Blur::ExtraWide);
            break;
        case Preset::FastPerformance: set(Quality::Low, {.radius = 0.5F, .maxRadiusPixels = 128}, Blur::Wide); break;
        case Preset::HighQuality: set(Quality::High, {}, Blur::Medium); break;
        case Preset::HighestQuality: set(Quality::Highest, {.radius = 1.2F}, Blur::Narrow); break;
        case Preset::Custom:
            set(Quality::Low, {.radius = 0.65F, .maxRadiusPixels = 64, .bias = 0.36F, .intensity = 1.2F}, Blur::Wide);
            break;
        default: set(Quality::Medium, {.radius = 0.8F}, Blur::Medium);
    }
    m_Presets = Presets{.preset = preset};
}

void HBAO::SetLook(const Look& look) {
    m_Presets = look.presets;
    m_GeneralSettings = look.general;
    m_AOSettings = look.ao;
    m_ColorBleedingSettings = look.colorBleeding;
    m_BlurSettings = look.blur;
}

void HBAO::SetRenderThisFrameHBAO(bool render) {
    if (render && !_renderThisFrameHBAO) Redraw::Request(Redraw::Need::Effects);
    _renderThisFrameHBAO = render;
}

Routine HBAO::TweenIntensity() {
    if (!_hbaoMaterial) co_return;
    _isAnimating = true;
    for (float elapsed = 0; elapsed < kFadeSeconds;
         elapsed += TarvanicStudios::Core::Utilities::TimeEx::TimeDeltaClamped()) {
        _hbaoMaterial->Set("_BlendIntensity", elapsed / kFadeSeconds);
        co_await NextFrame{};
    }
    _hbaoMaterial->Set("_BlendIntensity", 1.0F);
    _isAnimating = false;
}

int HBAO::GetDownsampling() const {
    return Within(m_GeneralSettings->resolution, Resolution::Full, Resolution::Quarter, Resolution::Full);
}

int HBAO::GetAoPass() const {
    return Within(m_GeneralSettings->quality, Quality::Lowest, Quality::Highest, Quality::Medium);
}

int HBAO::GetBlurXPass() const {
    return 3 + 2 * Within(m_BlurSettings->amount, Blur::Narrow, Blur::ExtraWide, Blur::Medium);
}

int HBAO::GetFinalPass() const {
    return 13 + Within(m_GeneralSettings->showType, ShowType::Normal, ShowType::SimpleComposite, ShowType::Normal);
}

HBAO::MaterialInputs HBAO::CurrentInputs() const {
    return {m_GeneralSettings->quality, m_GeneralSettings->noiseType, m_AOSettings, m_ColorBleedingSettings,
            m_BlurSettings};
}

Vector2Int HBAO::OcclusionSize(Vector2Int picture) const {
    return glm::max(picture >> GetDownsampling(), 1);
}

bool HBAO::IsStale(Vector2Int picture) const {
    return _renderThisFrameHBAO || !rt || rt->Size() != OcclusionSize(picture) || m_Applied != CurrentInputs() ||
           CustomSettings::Settings().CapIFXHBAORefreshMode == IFXRefreshMode::Always;
}

bool HBAO::NeedsDepth(Vector2Int size) const {
    return !_EnableBlitOnly && IsStale(size);
}

void HBAO::CreateMaterial() {
    if (_hbaoMaterial) return;
    _hbaoMaterial = std::make_shared<Kiln::Material>(hbaoShader);
    _hbaoMaterial->m_ChangeNeeds = Redraw::Need::Effects;
    _hbaoCamera = GetComponent<Camera>();
    UpdateMaterialProperties();
}

void HBAO::UpdateMaterialProperties() {
    const MaterialInputs inputs = CurrentInputs();
    if (!m_Applied || m_Applied->quality != inputs.quality || m_Applied->noiseType != inputs.noiseType) {
        CreateRandomTexture(inputs.noiseType == NoiseType::Dither ? 4 : 64);
    }
    m_Applied = inputs;
    _renderThisFrameHBAO = true;

    Kiln::Material& material = *_hbaoMaterial;
    material.Set("_NoiseTex", noiseTex);
    material.Set("_NoiseTexSize", static_cast<float>(noiseTex->Width()));
    material.Set("_Radius", inputs.ao.radius);
    material.Set("_MaxRadiusPixels", inputs.ao.maxRadiusPixels);
    material.Set("_NegInvRadius2", -1 / (inputs.ao.radius * inputs.ao.radius));
    material.Set("_AngleBias", inputs.ao.bias);
    material.Set("_AOmultiplier", 2 / (1 - inputs.ao.bias));
    material.Set("_Intensity", inputs.ao.intensity);
    material.Set("_LuminanceInfluence", inputs.ao.luminanceInfluence);
    material.Set("_BaseColor", inputs.ao.baseColor);
    material.Set("_ColorBleedSaturation", inputs.colorBleeding.saturation);
    material.Set("_AlbedoMultiplier", inputs.colorBleeding.albedoMultiplier);
    material.Set("_BlurSharpness", inputs.blur.sharpness);
    if (!_isAnimating) material.Set("_BlendIntensity", 1.0F);
    material.SetKeyword("COLOR_BLEEDING_ON", inputs.colorBleeding.enabled);
    material.SetKeyword("COLOR_BLEEDING_OFF", !inputs.colorBleeding.enabled);
    material.SetKeyword("DEFERRED_SHADING_OFF", !IsDeferredShading());
}

void HBAO::CreateRandomTexture(int size) {
    Bitmap noise{size, size};
    for (int pixel = 0; pixel < size * size; ++pixel) {
        const float angle = 2 * kPi * Random::Value() / static_cast<float>(kSampleDirections[GetAoPass()]);
        const Color32 texel = Color32::From({std::cos(angle), std::sin(angle), Random::Value()});
        std::memcpy(noise.At(pixel % size, pixel / size), &texel, sizeof texel);
    }
    noiseTex =
        std::make_shared<Texture>(noise, TextureOptions{.filter = TextureFilter::Point, .wrap = TextureWrap::Repeat});
}

void HBAO::Process(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    if (!_hbaoMaterial || !_hbaoCamera || _EnableBlitOnly) return Graphics::Blit(source, destination);
    if (m_Applied != CurrentInputs()) UpdateMaterialProperties();
    RenderHBAO(source, destination);
}

void HBAO::RenderHBAO(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    if (IsStale(source->Size())) RenderOcclusion(source);
    _hbaoMaterial->Set("_HBAOTex", rt);
    Graphics::Blit(source, destination, *_hbaoMaterial, GetFinalPass());
}

void HBAO::RenderOcclusion(const std::shared_ptr<RenderTexture>& source) {
    const Vector2Int size = OcclusionSize(source->Size());
    if (!rt || rt->Size() != size) rt = std::make_shared<RenderTexture>(size);
    _hbaoMaterial->Set("_ProjInfo", ProjectionInfo(_hbaoCamera->Projection(), source->Size()));
    _hbaoMaterial->Set("_WorldToCameraMatrix", _hbaoCamera->WorldToCamera());
    Graphics::Blit(source, rt.get(), *_hbaoMaterial, GetAoPass());
    if (m_BlurSettings->amount != Blur::None) {
        const auto halfBlurred = RenderTexture::Temporary(_blurAtSownSampleSize ? size : source->Size());
        Graphics::Blit(rt, halfBlurred.get(), *_hbaoMaterial, GetBlurXPass());
        Graphics::Blit(halfBlurred, rt.get(), *_hbaoMaterial, GetBlurYPass());
    }
    _renderThisFrameHBAO = false;
}
