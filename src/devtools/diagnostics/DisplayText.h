#pragma once

#include <string>

#include "engine/core/Build.h"
#include "engine/core/Rect.h"
#include "engine/render/QualitySettings.h"

/// Engine values as the developer tools' reports and panels show them.
namespace TarvanicStudios {

std::string DisplayText(bool value);
std::string DisplayText(const Kiln::Rect& rect);
std::string DisplayText(Kiln::AnisotropicFiltering mode);
std::string DisplayText(Kiln::ShadowProjection mode);
std::string BlendWeightsText(int bones);

using Kiln::kIsDebugBuild;
inline constexpr const char* kKilnVersion = "1.0.0";

}  // namespace TarvanicStudios
