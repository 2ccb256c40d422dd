#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Tarvanic::Orivale::UI {

/// The colours that components choose among at run time.
struct UIColorPresetsAsset {
    struct ColorPresets {
        /// Of the chosen button, and of the others.
        Kiln::Color m_ActiveState = Kiln::Colors::kWhite;
        Kiln::Color m_DefaultState = Kiln::Colors::kWhite;
        /// The tints of an enabled and of a disabled button's icons.
        Kiln::Color m_IconInteractOn = Kiln::Colors::kWhite;
        Kiln::Color m_IconInteractOff = Kiln::Colors::kWhite;
        Kiln::ColorBlock m_ColorBlock;
    };

    /// Those of the settings singleton, or all white while there is none.
    static const UIColorPresetsAsset& Current();

    void CopyPresetDesignToStudio() { m_StudioPreset = m_DesignPreset; }
    /// The tint that turns `normal` into `target`.
    static Kiln::Color ColorDivide(const Kiln::Color& target, const Kiln::Color& normal);

    Kiln::Color m_CameraBackgroundLight = Kiln::Colors::kWhite;
    Kiln::Color m_CameraBackgroundDark = Kiln::Colors::kWhite;
    Kiln::Color m_CameraBackgroundOld = Kiln::Colors::kWhite;
    ColorPresets m_StudioPreset;
    ColorPresets m_DesignPreset;
    ColorPresets m_GalleryPreset;
    Kiln::ColorBlock m_NavigationBarBlock;
    Kiln::ColorBlock m_ButtonDark;
    Kiln::ColorBlock m_ButtonLight;
};

}  // namespace Tarvanic::Orivale::UI
