/*
 * Loads the two skins and fits the developer skin's styles to a font height. SetProperties works
 * out one whole pixel height, stores it with its fractions, and only then writes the styles,
 * because the margins and paddings read the stored values back through QuarterFont and HalfFont.
 * The styles are changed in place in the shared skin, so the sizes last until the next call.
 */
#include "devtools/widgets/WidgetStyles.h"

#include <algorithm>
#include <optional>

#include "engine/imgui/Gui.h"
#include "engine/platform/Screen.h"

namespace TarvanicStudios::Features::IMGUISupport {
namespace WidgetStyles {
namespace {

using Kiln::Gui::Insets;
using Kiln::Gui::Skin;
using Kiln::Gui::Style;

Kiln::Static<std::optional<float>> s_DevPanelWidth;

Skin LoadOrPlain(std::string_view resourcePath) {
    const auto skin = Skin::Load(resourcePath);
    return skin ? *skin : Skin{};
}

}  // namespace

DeveloperSkin::DeveloperSkin() : Skin(LoadOrPlain("Skins/DeveloperPanel")) {
    // Makes every index from 0 to 9 valid even when the skin's file is missing or lists fewer
    // styles. A longer list keeps its extra entries.
    custom.resize(std::max(custom.size(), kNamedStyles));
}

DebugConsoleSkin::DebugConsoleSkin() : Skin(LoadOrPlain("Skins/DebugConsoleSkin")) {}

Style& CustomStyle::operator()() const {
    return m_DeveloperSkin->custom[index];
}

float& DevPanelWidth() {
    // Worked out on the first call only, so a later change of screen size does not alter it. A
    // screen 1920 wide gives 864.
    if (!*s_DevPanelWidth) *s_DevPanelWidth = Kiln::Screen::Size().x * 0.45F;
    return **s_DevPanelWidth;
}

void SetProperties(float fontSize, bool autoScale) {
    const float scale = autoScale ? DevPanelWidth() / NativeDesignWidth : 1;
    // With a panel 864 wide the scale is 0.45, so a font size of 32 gives 14.4 and a height of 14.
    // Whole-number division then makes the fractions 3, 7 and 10. The height is at least 1, though
    // its fractions can still be 0.
    const int height = std::max(static_cast<int>(std::floor(scale * fontSize)), 1);
    *m_FontScaledHeight = height;
    *m_FontScaledHeight25 = height / 4;
    *m_FontScaledHeight50 = height / 2;
    *m_FontScaledHeight75 = height * 3 / 4;

    Skin& skin = *m_DeveloperSkin;
    for (Style* style : {&skin.button, &skin.toggle, &StyleButtonLeft(), &StyleDropDownButton(), &skin.slider}) {
        style->fontSize = height;
        style->margin = Insets::All(QuarterFont());
    }
    skin.box.fontSize = skin.sliderThumb.fontSize = StyleColorChip().fontSize = height;
    // A drop-down header's " +" has a width of six quarter fonts, so the insets around its text follow the font too.
    StyleDropDownButton().padding.left = QuarterFont();
    StyleDropDownButton().padding.right = 0;

    // At a font height of 14 the slider is 16 high, its thumb 16 by 28, and the scroll bars 14
    // thick.
    skin.slider.fixedHeight = skin.sliderThumb.fixedHeight = FontHeight() + 2;
    skin.sliderThumb.fixedWidth = 2 * FontHeight();
    skin.verticalBar.fixedWidth = skin.verticalBarThumb.fixedWidth = FontHeight();
    skin.horizontalBar.fixedHeight = skin.horizontalBarThumb.fixedHeight = FontHeight();

    for (Style* style : {&skin.textField, &StyleTextFieldCenter()}) SetLabelStyleValues(*style, false);
    for (Style* style : {&skin.label, &StyleLabelMarginLeft(), &StyleLabelValueRight(), &StyleLabelValueCenter(),
                         &StyleLabelInfoWrap(), &StyleLabelAreaWrap()}) {
        SetLabelStyleValues(*style, true);
    }
}

void SetLabelStyleValues(Style& style, bool isLabel) {
    style.fontSize = *m_FontScaledHeight;
    style.margin.top = style.margin.bottom = QuarterFont();
    // Text fields pass false and so keep the right padding that their skin gave them.
    if (isLabel) style.padding.right = HalfFont();
}

}  // namespace WidgetStyles

void UseDeveloperSkin(int depth) {
    Kiln::Gui::CurrentPen().skin = &*WidgetStyles::m_DeveloperSkin;
    Kiln::Gui::SetDepth(depth);
}

}  // namespace TarvanicStudios::Features::IMGUISupport
