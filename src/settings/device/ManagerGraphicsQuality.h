#pragma once

#include <string_view>

/// The engine's quality settings as small whole numbers: a power of two is given by its exponent.
namespace TarvanicStudios::Managers::ManagerGraphicsQuality {

int masterTextureLimitIndex();
void SetMasterTextureLimitIndex(int index);
/// 0 is off.
int antiAliasingIndex();
void SetAntiAliasingIndex(int index);
int anisotropicIndex();
void SetAnisotropicIndex(int index);
int vSyncCountIndex();
void SetVSyncCountIndex(int index);
int shadowCascadesIndex();
void SetShadowCascadesIndex(int index);
int shadowProjectionIndex();
void SetShadowProjectionIndex(int index);
float shadowDistance();
void SetShadowDistance(float distance);
int blendWeightsIndex();
void SetBlendWeightsIndex(int index);
int rayCastBudgetIndex();
void SetRayCastBudgetIndex(int index);
int pixelLightsIndex();
void SetPixelLightsIndex(int index);

/// 0, with an error in the log, when no level has that name.
int Get_QualityAsIndex(std::string_view qualityLevelName);
/// Logs a few conversions both ways.
void TestPowerValues();

}  // namespace TarvanicStudios::Managers::ManagerGraphicsQuality
