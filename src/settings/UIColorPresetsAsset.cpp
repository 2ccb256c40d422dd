#include "settings/UIColorPresetsAsset.h"

#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::UI {

const UIColorPresetsAsset& UIColorPresetsAsset::Current() {
    static const UIColorPresetsAsset kUnset;
    const auto* settings = TarvanicStudios::Features::ApplicationSettings::CustomSettings::Instance();
    return settings && settings->m_UIColorPresetAssset ? *settings->m_UIColorPresetAssset : kUnset;
}

Kiln::Color UIColorPresetsAsset::ColorDivide(const Kiln::Color& target, const Kiln::Color& normal) {
    const auto divide = [](float a, float b) { return b < 0.01F ? a : a / b; };
    return {divide(target.r, normal.r), divide(target.g, normal.g), divide(target.b, normal.b),
            divide(target.a, normal.a)};
}

}  // namespace Tarvanic::Orivale::UI
