#pragma once

#include <cstddef>

#include "engine/core/Static.h"
#include "engine/imgui/Skin.h"

namespace TarvanicStudios::Features::IMGUISupport {

/// The skins, named styles and font heights that all developer panels share. A change to a style is seen by every
/// later use of it.
namespace WidgetStyles {

/// Each loads itself on first use, and stays plain when its file is missing.
struct DeveloperSkin : Kiln::Gui::Skin {
    DeveloperSkin();
};
struct DebugConsoleSkin : Kiln::Gui::Skin {
    DebugConsoleSkin();
};

inline Kiln::Static<DeveloperSkin> m_DeveloperSkin;
inline Kiln::Static<DebugConsoleSkin> m_DebugConsoleSkin;

/// One of the developer skin's custom styles, named by its place in the skin.
struct CustomStyle {
    std::size_t index;
    Kiln::Gui::Style& operator()() const;
};

/// A flat box in the colour of the tint.
inline constexpr CustomStyle StyleColorChip{0};
inline constexpr CustomStyle StyleBoxDark{1};
inline constexpr CustomStyle StyleDropDownButton{2};
inline constexpr CustomStyle StyleLabelMarginLeft{3};
inline constexpr CustomStyle StyleLabelValueRight{4};
inline constexpr CustomStyle StyleLabelValueCenter{5};
inline constexpr CustomStyle StyleLabelInfoWrap{6};
inline constexpr CustomStyle StyleLabelAreaWrap{7};
inline constexpr CustomStyle StyleTextFieldCenter{8};
inline constexpr CustomStyle StyleButtonLeft{9};
/// How many custom styles the developer skin has at least.
inline constexpr std::size_t kNamedStyles = StyleButtonLeft.index + 1;

inline constexpr Kiln::Color HeaderColor{1, 0.5F, 0};
inline constexpr Kiln::Color WarningColor{1, 235 / 255.0F, 4 / 255.0F};
inline constexpr Kiln::Color CautionColor{1, 0, 0};

/// The font height in pixels, and its quarter, half and three quarters.
inline Kiln::Static<int> m_FontScaledHeight{16};
inline Kiln::Static<int> m_FontScaledHeight25{4};
inline Kiln::Static<int> m_FontScaledHeight50{8};
inline Kiln::Static<int> m_FontScaledHeight75{12};

/// The panel width at which automatic scaling leaves a font size as it is.
inline constexpr float NativeDesignWidth = 1920;
/// In pixels; 0.45 of the screen's width until it is set.
float& DevPanelWidth();

/// Sets the font heights and the sizes of the developer skin's styles.
void SetProperties(float fontSize, bool autoScale);
void SetLabelStyleValues(Kiln::Gui::Style& style, bool isLabel);

}  // namespace WidgetStyles

/// The font heights as distances.
inline float FontHeight() {
    return static_cast<float>(*WidgetStyles::m_FontScaledHeight);
}
inline float HalfFont() {
    return static_cast<float>(*WidgetStyles::m_FontScaledHeight50);
}
inline float QuarterFont() {
    return static_cast<float>(*WidgetStyles::m_FontScaledHeight25);
}

/// Draws what follows with the developer skin at this depth.
void UseDeveloperSkin(int depth);

}  // namespace TarvanicStudios::Features::IMGUISupport
