/*
 * Derives the four tints of a control from its colour at rest, and fills the preset asset with
 * them and the theme's colours. Bars that are clear at rest and solid buttons go through the same
 * function.
 */
#include "app/kit/Theme.h"

namespace Orivale::App::Theme {

using Kiln::Color;
using Tarvanic::Orivale::UI::UIColorPresetsAsset;

Kiln::ColorBlock Tints(const Color& rest) {
    // A clear control must still answer the pointer, so it gets a veil of the text colour: 8% when
    // highlighted, 16% when pressed. An alpha of exactly 0 leads here.
    if (rest.a == 0) {
        return {.normal = kText.WithAlpha(0),
                .highlighted = kText.WithAlpha(0.08F),
                .pressed = kText.WithAlpha(0.16F),
                .disabled = kText.WithAlpha(0)};
    }
    return {.normal = rest,
            .highlighted = Kiln::Lerp(rest, kText, 0.12F),
            .pressed = Kiln::Lerp(rest, kBackground, 0.25F),
            .disabled = rest.WithAlpha(0.35F)};
}

std::shared_ptr<UIColorPresetsAsset> ColorPresets() {
    const auto presets = std::make_shared<UIColorPresetsAsset>();
    presets->m_CameraBackgroundDark = kBackground;
    presets->m_CameraBackgroundLight = Color::Hex(0x4A4F5A);
    presets->m_CameraBackgroundOld = Color::Hex(0xC4C8CF);
    presets->m_NavigationBarBlock = Tints(Kiln::Colors::kClear);
    presets->m_ButtonDark = Tints(kRaised);
    presets->m_ButtonLight = Tints(kAccent);
    presets->m_DesignPreset = {.m_ActiveState = kAccent.WithAlpha(0.38F),
                               .m_DefaultState = kAccent.WithAlpha(0),
                               .m_IconInteractOff = Kiln::Colors::kWhite.WithAlpha(0.28F),
                               .m_ColorBlock = presets->m_NavigationBarBlock};
    // All three presets start with the 38% accent. The next line makes it opaque in two of them,
    // so the gallery keeps the faint one; in the reverse order the opaque accent would reach all
    // three.
    presets->m_StudioPreset = presets->m_GalleryPreset = presets->m_DesignPreset;
    presets->m_DesignPreset.m_ActiveState = presets->m_StudioPreset.m_ActiveState = kAccent;
    return presets;
}

}  // namespace Orivale::App::Theme
