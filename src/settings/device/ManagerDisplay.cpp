#include "settings/device/ManagerDisplay.h"

#include <algorithm>
#include <optional>

#include "engine/core/Static.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Managers::ManagerDisplay {
namespace {

using Features::ApplicationSettings::CustomSettings;

Kiln::Static<std::optional<Kiln::Resolution>> m_NativeResolution;

Kiln::Vector2Int ChosenSize() {
    const auto& settings = CustomSettings::Settings();
    const Kiln::Vector2Int native{NativeResolution().width, NativeResolution().height};
    const Kiln::Vector2Int user{settings.UserScreenWidth, settings.UserScreenHeight};
    switch (static_cast<eScreenSizeFormat>(settings.ScreenFormat)) {
        case eScreenSizeFormat::Half: return native / 2;
        case eScreenSizeFormat::Quarter: return native / 4;
        case eScreenSizeFormat::Eight: return native / 8;
        case eScreenSizeFormat::User: return user.x >= 1 && user.y >= 1 ? user : native;
        default: return native;
    }
}

}  // namespace

const Kiln::Resolution& NativeResolution() {
    if (!*m_NativeResolution) *m_NativeResolution = FindNativeResolution();
    return **m_NativeResolution;
}

Kiln::Resolution FindNativeResolution() {
    const Kiln::Resolution current = Kiln::Screen::CurrentResolution();
    const std::vector<Kiln::Resolution> offered = Kiln::Screen::Resolutions();
    return offered.empty() || current.width > offered.back().width ? current : offered.back();
}

void ValidateSettings() {
    auto& settings = CustomSettings::Settings();
    if (settings.ScreenFormat < 0 || settings.ScreenFormat > static_cast<int>(eScreenSizeFormat::User)) {
        settings.ScreenFormat = static_cast<int>(eScreenSizeFormat::Native);
    }
    settings.ScreenScalar = std::clamp(settings.ScreenScalar, 0.25f, 1.f);
    settings.UserScreenWidth = std::min(settings.UserScreenWidth, NativeResolution().width);
    settings.UserScreenHeight = std::min(settings.UserScreenHeight, NativeResolution().height);
}

void ForceScreenResolution() {
    const Kiln::Vector2Int size = ChosenSize();
    Kiln::Screen::SetResolution(size.x, size.y, CustomSettings::Settings().EnableFullScreen);
}

void HardlimitRefreshRate() {
    if (Kiln::Screen::CurrentResolution().refreshRate > CustomSettings::Settings().HardlimitRefreshRate) {
        Kiln::QualitySettings::Get().vSyncCount = 2;
    }
}

bool DoesResolutionMatchScreen(const Kiln::Resolution& a) {
    return a.width == Kiln::Screen::Width() && a.height == Kiln::Screen::Height();
}

}  // namespace TarvanicStudios::Managers::ManagerDisplay
