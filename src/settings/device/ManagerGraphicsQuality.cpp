#include "settings/device/ManagerGraphicsQuality.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"

namespace TarvanicStudios::Managers::ManagerGraphicsQuality {
namespace {

Kiln::QualitySettings& Quality() {
    return Kiln::QualitySettings::Get();
}
int Exponent(int value) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(value, 1)))) - 1;
}
int PowerOfTwo(int exponent) {
    return 1 << std::clamp(exponent, 0, 30);
}

}  // namespace

int masterTextureLimitIndex() {
    return Quality().masterTextureLimit;
}

void SetMasterTextureLimitIndex(int index) {
    Quality().masterTextureLimit = index;
}

int antiAliasingIndex() {
    return Exponent(Quality().antiAliasing);
}

void SetAntiAliasingIndex(int index) {
    Quality().antiAliasing = index > 0 ? PowerOfTwo(index) : 0;
}

int anisotropicIndex() {
    return static_cast<int>(Quality().anisotropicFiltering);
}

void SetAnisotropicIndex(int index) {
    Quality().anisotropicFiltering = static_cast<Kiln::AnisotropicFiltering>(index);
}

int vSyncCountIndex() {
    return Quality().vSyncCount;
}

void SetVSyncCountIndex(int index) {
    Quality().vSyncCount = index;
}

int shadowCascadesIndex() {
    return Exponent(Quality().shadowCascades);
}

void SetShadowCascadesIndex(int index) {
    Quality().shadowCascades = PowerOfTwo(index);
}

int shadowProjectionIndex() {
    return static_cast<int>(Quality().shadowProjection);
}

void SetShadowProjectionIndex(int index) {
    Quality().shadowProjection = static_cast<Kiln::ShadowProjection>(index);
}

float shadowDistance() {
    return Quality().shadowDistance;
}

void SetShadowDistance(float distance) {
    Quality().shadowDistance = distance;
}

int blendWeightsIndex() {
    return Exponent(Quality().blendWeights);
}

void SetBlendWeightsIndex(int index) {
    Quality().blendWeights = PowerOfTwo(index);
}

int rayCastBudgetIndex() {
    return Quality().particleRaycastBudget;
}

void SetRayCastBudgetIndex(int index) {
    Quality().particleRaycastBudget = index;
}

int pixelLightsIndex() {
    return Quality().pixelLightCount;
}

void SetPixelLightsIndex(int index) {
    Quality().pixelLightCount = index;
}

int Get_QualityAsIndex(std::string_view qualityLevelName) {
    const auto levels = Kiln::QualitySettings::Levels();
    const auto level = std::ranges::find(levels, qualityLevelName, &Kiln::QualityLevel::name);
    if (level != levels.end()) return static_cast<int>(level - levels.begin());
    Kiln::Log::Error("ERROR - Unable to locate Quality Name reverting to default");
    return 0;
}

void TestPowerValues() {
    std::string lines;
    for (int i = 0; i <= 4; ++i) {
        lines += fmt::format("i: {}  indexToValue: {}  ValueToIndex: {}  inputToIndex: {}\n", i, PowerOfTwo(i),
                             Exponent(PowerOfTwo(i)), Exponent(i));
    }
    Kiln::Log::Info("{}", lines);
}

}  // namespace TarvanicStudios::Managers::ManagerGraphicsQuality
