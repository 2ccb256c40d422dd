/*
 * Re-reads the safe area on every update and keeps it both in pixels and as fractions of the
 * screen, so readers get the result of the latest refresh.
 */
#include "ui/layout/UISafeAreaController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::UI::Layout {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

Kiln::Rect UISafeAreaController::GetSafeArea() {
    const Kiln::Rect safe = Kiln::Screen::SafeArea();
    const float border = CustomSettings::Settings().UISafeBorder;
    if (border <= 0) return safe;
    const float width = Kiln::Screen::Size().x;
    // The larger inset wins and they are not added: a border of 0.05 on 1000 pixels with safe.x at
    // 80 gives 80.
    const float left = std::max(border * width, safe.x);
    return {left, safe.y, std::min((1 - 2 * border) * width, safe.XMax() - left), safe.height};
}

void UISafeAreaController::ApplySafeArea(const Kiln::Rect& safePixelArea) {
    m_PixelArea = safePixelArea;
    m_RatioArea = {safePixelArea.Min() / Kiln::Screen::Size(), safePixelArea.Max() / Kiln::Screen::Size()};
}

float UISafeAreaController::RightInset(const Kiln::RectTransform& rect) const {
    // A right edge at 0.95 of 1000 pixels, with a scale of 2, gives 25 units.
    return (1 - m_RatioArea.z) * Kiln::Screen::Size().x / rect.ScreenScale().x;
}

}  // namespace Tarvanic::Orivale::UI::Layout
