/*
 * Holds the values that the widget demonstration edits and the references to the two components
 * that it owns while shown. The values live in the panel and not in the widgets, so they are still
 * there when the panel is shown again. Other code can preset the public ones or start a colour
 * pick.
 */
#pragma once

#include <optional>

#include "devtools/panels/DevPanel_PanelBase.h"
#include "devtools/widgets/IMGUIWidgets_DropDown.h"
#include "devtools/widgets/IMGUIWidgets_ScreenColorPicker.h"
#include "engine/core/Color.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Shows one of each widget.
class DevPanel_Example : public DevPanel_PanelBase {
public:
    DevPanel_Example() : DevPanel_PanelBase("Example Panel") {}

    int sliderValueInteger() const { return m_SliderValueInteger; }
    void SetSliderValueInteger(int value) { m_SliderValueInteger = value; }

    /// Hides the panels until a colour has been picked from the screen.
    void ActivateColorPicker();
    void UpdateColorCallback(const Kiln::Color& pickedColor, bool selected);

    /// What the scroll box shows.
    std::optional<std::string> m_Text;
    std::string m_EditableText = "Editable text String";
    Kiln::Color m_Color = Kiln::Colors::kCyan;
    // Cyan again, in bytes. It is a value of its own and does not follow m_Color.
    Kiln::Color32 m_Color32{0, 255, 255};

private:
    void OnShow() override;
    void OnHide() override;
    void GUI_Content() override;

    void DrawSliders();
    void DrawGrids();
    void DrawTexts();
    void DrawColors();

    bool m_EditableTextEnabled = false;
    bool m_BoolValue = false;
    float m_BoolValueAsFloat = 1;
    int m_SliderValueInteger = 50;
    int m_SliderValuePower = 2;
    float m_SliderValueFloat = 5.5F;
    float m_SliderValueFloor = 5.5F;
    int m_GridFormatIndex = 0;
    float m_GridFloatIndex = 0;
    int m_DropDownIndex = 0;
    Kiln::Vector2 m_TextScollOffset{};
    // Set by OnShow and drawn by GUI_Content without a null check, so drawing must not come before
    // showing.
    Kiln::Ref<IMGUIWidgets_DropDown> m_DropDownExample;
    Kiln::Ref<IMGUIWidgets_ScreenColorPicker> m_ScreenColorPicker;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
