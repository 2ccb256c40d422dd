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

constexpr std::size_t kNamedStyles = 10;

Kiln::Static<std::optional<float>> s_DevPanelWidth;

Skin LoadOrPlain(std::string_view resourcePath) {
    const auto skin = Skin::Load(resourcePath);
    return skin ? *skin : Skin{};
}

}  // namespace

DeveloperSkin::DeveloperSkin() : Skin(LoadOrPlain("Skins/DeveloperPanel")) {
    custom.resize(std::max(custom.size(), kNamedStyles));
}

DebugConsoleSkin::DebugConsoleSkin() : Skin(LoadOrPlain("Skins/DebugConsoleSkin")) {}

Style& StyleColorChip() {
    return m_DeveloperSkin->custom[0];
}
Style& StyleBoxDark() {
    return m_DeveloperSkin->custom[1];
}
Style& StyleDropDownButton() {
    return m_DeveloperSkin->custom[2];
}
Style& StyleLabelMarginLeft() {
    return m_DeveloperSkin->custom[3];
}
Style& StyleLabelValueRight() {
    return m_DeveloperSkin->custom[4];
}
Style& StyleLabelValueCenter() {
    return m_DeveloperSkin->custom[5];
}
Style& StyleLabelInfoWrap() {
    return m_DeveloperSkin->custom[6];
}
Style& StyleLabelAreaWrap() {
    return m_DeveloperSkin->custom[7];
}
Style& StyleTextFieldCenter() {
    return m_DeveloperSkin->custom[8];
}
Style& StyleButtonLeft() {
    return m_DeveloperSkin->custom[9];
}

float& DevPanelWidth() {
    if (!*s_DevPanelWidth) *s_DevPanelWidth = Kiln::Screen::Size().x * 0.45F;
    return **s_DevPanelWidth;
}

void SetProperties(float fontSize, bool autoScale) {
    const float scale = autoScale ? DevPanelWidth() / NativeDesignWidth : 1;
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
    if (isLabel) style.padding.right = HalfFont();
}

}  // namespace WidgetStyles

void UseDeveloperSkin(int depth) {
    Kiln::Gui::CurrentPen().skin = &*WidgetStyles::m_DeveloperSkin;
    Kiln::Gui::SetDepth(depth);
}

}  // namespace TarvanicStudios::Features::IMGUISupport
