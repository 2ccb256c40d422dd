/*
 * Draws a demonstration of the widgets, most of them tied to a member of the panel, so that an
 * edit made in one pass is what the next pass draws. OnShow attaches two helper components, which
 * GUI_Content and ActivateColorPicker then use without a check, and OnHide destroys them. A colour
 * pick leaves this flow: the panel hides together with the menu, and the picker's callback brings
 * both back.
 */
#include "devtools/panels/demos/DevPanel_Example.h"

#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace TarvanicStudios::Features::DeveloperPanels {

using namespace IMGUIWidgets;

void DevPanel_Example::ActivateColorPicker() {
    // The callback is bound to the bare address of this panel, so it must not be called once the
    // panel is gone.
    m_ScreenColorPicker->Initialise(std::bind_front(&DevPanel_Example::UpdateColorCallback, this));
    SetHiddenWithMenu(true);
}

void DevPanel_Example::UpdateColorCallback(const Kiln::Color& pickedColor, bool selected) {
    m_Color = pickedColor;
    // A call without selected only updates m_Color and leaves the panels hidden; the call with
    // selected ends the pick.
    if (selected) SetHiddenWithMenu(false);
}

void DevPanel_Example::OnShow() {
    m_ScreenColorPicker = Object().AddComponent<IMGUIWidgets_ScreenColorPicker>();
    m_ScreenColorPicker->SetEnabled(false);
    m_DropDownExample = Object().AddComponent<IMGUIWidgets_DropDown>();
    // The list starts from m_DropDownIndex, so the choice survives hiding the panel although the
    // component does not.
    m_DropDownExample->Initialise("DropDownExample",
                                  {"Entry 1", "Touch 2", "chicken", "squash", "Bacon", "Turnip", "GENERIC", "Cheap"},
                                  m_DropDownIndex, 4, *WidgetStyles::m_DeveloperSkin);
}

void DevPanel_Example::OnHide() {
    // A panel that is closed in the middle of a pick would otherwise leave the menu hidden.
    SetHiddenWithMenu(false);
    if (m_DropDownExample) Kiln::Destroy(*m_DropDownExample);
    if (m_ScreenColorPicker) Kiln::Destroy(*m_ScreenColorPicker);
}

void DevPanel_Example::GUI_Content() {
    DrawSliders();
    SectionGap();
    // This panel has no header, so the body starts at ContentOrigin and not at BodyOrigin.
    m_DropDownIndex = m_DropDownExample->DrawDropDownPlaceHolder(ContentOrigin(), true);
    SectionGap();
    if (ButtonOffset("Button Offset")) Kiln::Log::Info("Button Pressed");
    DrawGrids();
    SectionGap();
    DrawTexts();
    SectionGap();
    DrawColors();
}

void DevPanel_Example::DrawSliders() {
    constexpr Title kInteger = "SliderBar: Integer 12345678901234567890";
    // This slider and the third one share a title and a member, so moving either moves both. This
    // form returns the new value, the other edits the member in place.
    m_SliderValueInteger = SliderBar(kInteger, m_SliderValueInteger, 0, 100, m_HasChanged);
    SliderBar("SliderBar: Float 12345678901234567890", m_SliderValueFloat, 0, 1000);
    SliderBar(kInteger, m_SliderValueInteger, 0, 100);
    SliderFloor("SliderBar: Floor 12345678901234567890", m_SliderValueFloor, 0, 10);
    SliderPower("SliderBar: Power 12345678901234567890", m_SliderValuePower, 0, 12, 2);
}

void DevPanel_Example::DrawGrids() {
    static const std::array<std::string, 3> kFormats{"PNG", "JPG", "BMP"};
    GridBool("Selection Bool:", m_BoolValue);
    GridBoolAsFloat("Selection Bool as Float:", m_BoolValueAsFloat);
    Grid("Selection Grid:", m_GridFormatIndex, kFormats, 3);
    GridAsFloat("Selection Grid as Float:", m_GridFloatIndex, kFormats, 3);
}

void DevPanel_Example::DrawTexts() {
    LabelInfo("Label:Plain", "Label Data");
    LabelInfo("<color=red>Label:RichText</color>", "<color=red>Label Data</color>");
    LabelInfo("Label:GuiColor", "Label Color Data", {.highlight = Kiln::Colors::kGreen});
    LabelInfoScroll("Label:ScrollBox", m_Text.value_or("No Text Object provided"), m_TextScollOffset,
                    5 * static_cast<float>(m_FontScaled), *WidgetStyles::m_FontScaledHeight75);
    SectionGap();
    LabelInfo("LabelInfo 1234567890123", m_EditableText);
    // The label and both editors use one string, so an edit in either editor shows in all three
    // rows.
    TextEntry("TextEntry 1234567890123", m_EditableText);
    TextEntryEdit("TextEntryEdit 1234567", m_EditableText, 32, m_EditableTextEnabled);
}

void DevPanel_Example::DrawColors() {
    bool wantsPicker = false;
    SliderBarRGBA("Color RGB", m_Color, wantsPicker, false);
    Gui::Space(HalfFont());
    SliderBarRGBA("Color RGBA", m_Color, wantsPicker, true);
    SectionGap();
    SliderBarRGBA("Color RGB32", m_Color32, wantsPicker, false);
    Gui::Space(HalfFont());
    SliderBarRGBA("Color RGBA32", m_Color32, wantsPicker, true);
    // The four rows share one flag, which is acted on after the last of them, so the panel is not
    // hidden halfway through its layout.
    if (wantsPicker) ActivateColorPicker();
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
