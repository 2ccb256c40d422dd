/*
 * Draws panel rows in immediate mode: a row takes the current value, runs its control and hands
 * the result back in the same call. The cells are sized from the widths that SetParameters stores,
 * so that has to run before the rows it is meant for. Number sliders meet in SliderRow, choices in
 * Grid, colours in ColorRows and drop-down headers in HeaderRow. Rows that report through the
 * shared changed flag also clear it, so the order of the rows in a pass decides which of them
 * reports a change.
 */
#include "devtools/widgets/IMGUIWidgets.h"

#include <algorithm>

#include <fmt/format.h>

#include "devtools/widgets/IMGUISupportFunctions.h"
#include "engine/render/Texture.h"

namespace TarvanicStudios::Features::IMGUISupport::IMGUIWidgets {
namespace {

namespace Gui = Kiln::Gui;
using namespace WidgetStyles;

Gui::Limits DataCell() {
    return Gui::Width(*m_DataWidth);
}

void TitleCell(Title title) {
    Gui::Label(title, Gui::Width(*m_TitleWidth));
}

/// The title in a cell of this width, or as much space.
void LeadingCell(OptionalTitle title, float width) {
    if (title) {
        Gui::Label(*title, Gui::Width(width));
    } else {
        Gui::Space(width + QuarterFont());
    }
}

/// Draws a label in a style that keeps the options' font size and highlight to itself.
template <class Draw>
void WithOptions(Gui::Style& style, const LabelOptions& options, Draw draw) {
    // An option left empty falls back to the present value, so its scope then changes nothing.
    // Both scopes last until `draw` has returned.
    const Gui::Scoped tint{Gui::CurrentPen().tint, options.highlight.value_or(Gui::CurrentPen().tint)};
    const Gui::Scoped size{style.fontSize, options.fontsize.value_or(style.fontSize)};
    draw();
}

int FittedFontSize(const Gui::Style& style, std::string_view text) {
    const float width = CalcGuiTextSize(style, text).x;
    // Text without a width would mean a division by zero below, so the size stays as it is.
    if (text.empty() || width <= 0) return style.fontSize;
    // With a data column of 210, a FontHeight() of 10 and text 400 wide at size 20, this gives 200
    // / 400 * 20 = 10. The cast drops any fraction, so the text is not made too wide by rounding,
    // and the result never falls below 1.
    return std::max(static_cast<int>((*m_DataWidth - FontHeight()) / width * static_cast<float>(style.fontSize)), 1);
}

// Leaves the changed flag for the caller to take. `shown` is formatted before the slider runs, so
// it is the number from before any movement in this pass.
float SliderRow(OptionalTitle title, std::string_view shown, float value, float min, float max) {
    const Gui::Row row;
    if (title) TitleCell(*title);
    Gui::Label(shown, Gui::Width(*m_ValueWidth), &StyleLabelValueRight());
    return Gui::Slider(value, min, max, DataCell());
}

bool FloatSlider(OptionalTitle title, float& value, float min, float max) {
    value = SliderRow(title, fmt::format("{:.3f}", value), value, min, max);
    return Gui::TakeChanged();
}

bool IntegerSlider(OptionalTitle title, int& value, int min, int max) {
    const auto before = static_cast<float>(value);
    const float after =
        SliderRow(title, std::to_string(value), before, static_cast<float>(min), static_cast<float>(max));
    // A float cannot hold every integer, so an untouched value must not pass through one.
    if (after != before) value = static_cast<int>(after);
    return Gui::TakeChanged();
}

Kiln::Color AsShown(const Kiln::Color& color) {
    return color;
}

Kiln::Color AsShown(const Kiln::Color32& color) {
    return color.ToColor();
}

template <class Channel, class Color>
bool ColorRows(Title title, Color& color, Channel full, bool& activateColorPicker, bool hasAlpha) {
    const Gui::Row row;
    {
        const Gui::Column left{Gui::MaxWidth(*m_TitleWidth)};
        TitleCell(title);
        const Kiln::Color shown = AsShown(color);
        const Gui::Scoped fill{Gui::CurrentPen().fillTint, shown};
        // Green counts double, so opaque white reaches 4. Opaque green gives 2 and gets black
        // text, opaque red gives 1 and gets white. Alpha scales the sum: at 0.45 or less, even
        // white stays within the limit and gets white text.
        const bool isLight = shown.a * (shown.r + 2 * shown.g + shown.b) > 1.8F;
        const Gui::Scoped text{Gui::CurrentPen().textTint, isLight ? Kiln::Colors::kBlack : Kiln::Colors::kWhite};
        const float height = 3 * static_cast<float>(m_DeveloperSkin->label.fontSize) - QuarterFont();
        if (Gui::Button("COLOR", Gui::MaxHeight(height), &StyleColorChip())) activateColorPicker = true;
    }
    const Gui::Column right;
    bool changed = false;
    for (auto* channel : {&color.r, &color.g, &color.b, &color.a}) {
        // Alpha is the last in the list, so stopping here leaves out its slider alone and keeps
        // its value.
        if (channel == &color.a && !hasAlpha) break;
        Channel value = *channel;
        // `|=` still draws the slider when an earlier channel has changed, where `||` would skip
        // it.
        changed |= SliderNoTitle(value, Channel{0}, full);
        *channel = static_cast<std::remove_pointer_t<decltype(channel)>>(value);
    }
    return changed;
}

struct Header {
    Kiln::Rect rect;
    bool wasClicked = false;
};

Header HeaderRow(Title title, std::string_view selected, bool newHorizontal) {
    // With false the header joins whatever group the caller has open.
    if (newHorizontal) Gui::BeginRow();
    TitleCell(title);
    Gui::Space(*m_ValueWidth);
    Header header;
    header.wasClicked = Gui::Button(selected, Gui::Width(*m_DataWidth - 7 * QuarterFont()), &StyleButtonLeft());
    // Has to be read before the " +" button is drawn, as that becomes the last rectangle in turn.
    header.rect = Gui::LastRect();
    header.rect.width = *m_DataWidth;
    header.wasClicked |= Gui::Button(" +", Gui::MaxWidth(6 * QuarterFont()), &StyleDropDownButton());
    if (newHorizontal) Gui::EndGroup();
    return header;
}

}  // namespace

void SetParameters(float fontsize, float panelWidth, const Kiln::Vector3& splits, bool autoscale) {
    // The widths below are derived from the font heights, so these are set first. With a
    // FontHeight() of 20, a HalfFont() of 10 and a panel 420 wide, the total is 400 and a row 370.
    // A title share of 0.25 then gives 92.5, which is cut to 92.
    SetProperties(fontsize, autoscale);
    *m_TotalWidth = std::floor(panelWidth - FontHeight());
    *m_PanelWidth = std::floor(*m_TotalWidth - FontHeight() - HalfFont());
    *m_TitleWidth = std::floor(splits.x * *m_PanelWidth);
    *m_ValueWidth = std::floor(splits.y * *m_PanelWidth);
    *m_DataWidth = std::floor(splits.z * *m_PanelWidth);
    *m_TitleLongWidth = *m_TitleWidth + *m_ValueWidth;
}

void IndentToData() {
    LeadingCell(std::nullopt, *m_TitleLongWidth);
}

void LabelInfo(OptionalTitle title, std::string_view info, const LabelOptions& options) {
    Gui::Style& style = m_DeveloperSkin->label;
    WithOptions(style, options, [&] {
        const Gui::Row row;
        // The value column is empty here, so a long title may run on into it.
        LeadingCell(title, *m_TitleLongWidth);
        // Without a title, LeadingCell has already added this gap.
        if (title) Gui::Space(QuarterFont());
        // Measures at the size that the options have set and then replaces it. The scope in
        // WithOptions puts the style's own size back.
        if (options.fitText) style.fontSize = FittedFontSize(style, info);
        Gui::Label(info, DataCell(), &style);
    });
}

void LabelInfoWrap(OptionalTitle title, std::string_view info) {
    const Gui::Row row;
    LeadingCell(title, *m_TitleLongWidth);
    Gui::Label(info, DataCell(), &StyleLabelAreaWrap());
}

void LabelInfoShortWrap(OptionalTitle title, std::string_view info) {
    const Gui::Row row{Gui::Width(*m_PanelWidth)};
    LeadingCell(title, *m_TitleWidth);
    Gui::Label(info, {}, &StyleLabelAreaWrap());
}

void LabelInfoScroll(Title title, std::string_view info, Kiln::Vector2& scrollPos, float height, int fontsize) {
    StyleLabelAreaWrap().fontSize = fontsize;
    const Gui::Row row;
    TitleCell(title);
    Gui::Space(*m_ValueWidth + QuarterFont());
    IMGUISupportFunctions::BeginBorderBox(QuarterFont(), *m_DataWidth);
    {
        // The inner scope ends the scroll view before EndBorderBox closes the groups around it.
        const Gui::ScrollView view{scrollPos, Gui::MinHeight(height)};
        Gui::Label(info, {}, &StyleLabelAreaWrap());
    }
    IMGUISupportFunctions::EndBorderBox(QuarterFont());
}

void LabelFullInfo(std::string_view info, const LabelOptions& options) {
    WithOptions(StyleLabelInfoWrap(), options,
                [info] { Gui::Label(info, Gui::Width(*m_PanelWidth), &StyleLabelInfoWrap()); });
}

bool ButtonOffset(Title title) {
    const Gui::Row row;
    IndentToData();
    return Gui::Button(title, DataCell());
}

bool ButtonFull(std::string_view info) {
    return Gui::Button(info, Gui::Width(*m_PanelWidth));
}

bool ToggleOffset(Title title, bool toggle) {
    const Gui::Row row;
    IndentToData();
    return Gui::Toggle(toggle, title, DataCell());
}

bool SliderBar(Title title, int& refValue, int min, int max) {
    return IntegerSlider(title, refValue, min, max);
}

bool SliderBar(Title title, float& refValue, float min, float max) {
    return FloatSlider(title, refValue, min, max);
}

int SliderBar(Title title, int refValue, int min, int max, bool& changed) {
    changed = IntegerSlider(title, refValue, min, max);
    return refValue;
}

bool SliderFloor(Title title, float& refValue, float min, float max) {
    // The floor applies whether or not the slider was moved, so a value of 2.7 becomes 2 as soon
    // as the row is drawn.
    refValue = std::floor(SliderRow(title, fmt::format("{:.0f}", refValue), refValue, min, max));
    return Gui::TakeChanged();
}

bool SliderPower(Title title, int& refValue, int min, int max, float powerBase) {
    // Without it, rounding could put an exact power just below its exponent and halve it on every pass.
    constexpr double kSlack = 1e-5;
    const bool hasLogarithm = refValue >= 1 && powerBase > 1;
    // With base 2, a value of 8 gives 3.00001, which is cut to 3 and comes back as 8. A value of
    // 12 gives about 3.585 and also ends as 8.
    const auto before = static_cast<float>(hasLogarithm ? std::log(refValue) / std::log(powerBase) + kSlack : min);
    const float after =
        SliderRow(title, std::to_string(refValue), before, static_cast<float>(min), static_cast<float>(max));
    // Without a logarithm the slider merely rests at `min`, so storing an unmoved position would
    // replace the value with the power for `min`.
    if (hasLogarithm || after != before) refValue = static_cast<int>(std::pow(powerBase, std::trunc(after)));
    return Gui::TakeChanged();
}

bool SliderNoTitle(float& refValue, float min, float max) {
    return FloatSlider(std::nullopt, refValue, min, max);
}

bool SliderNoTitle(int& refValue, int min, int max) {
    return IntegerSlider(std::nullopt, refValue, min, max);
}

bool GridBool(Title title, bool& refValue) {
    int index = refValue ? 1 : 0;
    const bool changed = Grid(title, index, m_BooleanArrayStrings, 2);
    refValue = index == 1;
    return changed;
}

bool GridBoolAsFloat(Title title, float& refValue) {
    // Exactly 0.5 counts as false. The value is stored back as 0 or 1 even without a click, so 0.7
    // becomes 1.
    bool value = refValue > 0.5F;
    const bool changed = GridBool(title, value);
    refValue = value ? 1 : 0;
    return changed;
}

bool Grid(Title title, int& index, Cells array, int columns, bool isEnabled) {
    const Gui::Row row;
    LeadingCell(title, *m_TitleLongWidth);
    // Opened after the title, so `isEnabled` affects the cells and not the title.
    const Gui::Scoped enabled{Gui::CurrentPen().enabled, isEnabled};
    index = Gui::Choice(index, array, columns, DataCell());
    return Gui::TakeChanged();
}

bool GridAsFloat(Title title, float& index, Cells array, int columns) {
    // Drops the fraction, and the whole number is stored back in every pass: 1.9 becomes 1.
    auto whole = static_cast<int>(index);
    const bool changed = Grid(title, whole, array, columns);
    index = static_cast<float>(whole);
    return changed;
}

bool TextEntry(Title title, std::string& str) {
    const Gui::Row row;
    LeadingCell(title, *m_TitleLongWidth);
    Gui::TextField(str, DataCell());
    return Gui::TakeChanged();
}

bool TextEntryEdit(Title title, std::string& str, int maxCharcaters, bool& toggle) {
    const Gui::Row row;
    TitleCell(title);
    if (Gui::Button(toggle ? "Done" : "Edit", Gui::MaxWidth(*m_ValueWidth - QuarterFont()))) toggle = !toggle;
    if (toggle) {
        Gui::TextField(str, Gui::Width(*m_DataWidth), {.maxLength = maxCharcaters});
    } else {
        Gui::Label(str.empty() ? "Empty" : str, Gui::Width(*m_DataWidth));
    }
    if (Gui::CurrentKey() == Kiln::Key::Return || Gui::CurrentKey() == Kiln::Key::KeypadEnter) toggle = false;
    // The flag is taken before `toggle` is tested, so typing clears it in each pass without being
    // reported. In the other order it would stay set while editing, and the next row would report
    // it as its own.
    return Gui::TakeChanged() && !toggle;
}

bool ScreenResolutionEntry(Title title, std::string& sWidth, std::string& sHeight) {
    const Gui::Row row;
    TitleCell(title);
    Gui::Space(*m_ValueWidth);
    const Gui::Row data{DataCell()};
    // Two fields of 0.405 and the "X" of 0.19 make up the whole data column. At a width of 210
    // they get 85, 39 and 85, so cutting the fractions keeps them within it.
    const Gui::Limits field = Gui::MaxWidth(std::trunc(*m_DataWidth * 0.405F));
    Gui::TextField(sWidth, field, {.style = &StyleTextFieldCenter()});
    Gui::Label("X", Gui::MaxWidth(std::trunc(*m_DataWidth * 0.19F)), &StyleLabelValueCenter());
    Gui::TextField(sHeight, field, {.style = &StyleTextFieldCenter()});
    return Gui::TakeChanged();
}

bool CycleThroughElements(Title title, int& index, std::string& str, Cells elements) {
    // Returns before the row is opened. With no elements `last` would be -1, and std::clamp needs
    // an upper bound that is not below the lower.
    if (elements.empty()) return false;
    const int last = static_cast<int>(elements.size()) - 1;
    const Gui::Row row;
    Gui::Label(title, Gui::MaxWidth(*m_TitleWidth));
    Gui::FlexibleSpace();
    // The clamp also works without a click, so an index from outside is in range before it picks
    // an element below: 9 among four elements becomes 3.
    index = std::clamp(index - (Gui::Button("<") ? 1 : 0), 0, last);
    Gui::FlexibleSpace();
    Gui::Box(elements[index], Gui::MaxWidth(*m_DataWidth - *m_ValueWidth / 3));
    Gui::FlexibleSpace();
    index = std::clamp(index + (Gui::Button(">") ? 1 : 0), 0, last);
    if (!Gui::TakeChanged()) return false;
    str = elements[index];
    return true;
}

bool SliderBarRGBA(Title title, Kiln::Color32& refValue, bool& activateColorPicker, bool hasAlpha) {
    const bool changed = ColorRows(title, refValue, 255, activateColorPicker, hasAlpha);
    Gui::Space(HalfFont());
    return changed;
}

bool SliderBarRGBA(Title title, Kiln::Color& refValue, bool& activateColorPicker, bool hasAlpha) {
    // Clamps first, so that the product fits a byte, and then drops the fraction: 0.5 gives 127.5
    // and is stored as 127, while 2.0 becomes 255.
    const auto cut = [](float channel) { return static_cast<std::uint8_t>(Kiln::Clamp01(channel) * 255); };
    Kiln::Color32 bytes{cut(refValue.r), cut(refValue.g), cut(refValue.b), cut(refValue.a)};
    const bool changed = SliderBarRGBA(title, bytes, activateColorPicker, hasAlpha);
    refValue = bytes.ToColor();
    return changed;
}

bool SliderBarRGBAFloat(Title title, Kiln::Color& refValue, bool& activateColorPicker, bool hasAlpha) {
    return ColorRows(title, refValue, 1.0F, activateColorPicker, hasAlpha);
}

void SetColorChip(Kiln::Texture& colorChip, const Kiln::Color& refValue) {
    const Kiln::Color32 pixel = Kiln::Color32::From(refValue);
    colorChip.SetPixels({0, 0}, {1, 1}, &pixel);
}

bool DropDownMenuPlaceHolder(Title title, std::string_view selected, bool& toggle, Kiln::Rect& lastRect,
                             bool newHorizontal) {
    const Kiln::Rect rect = DropDownMenuPlaceHolder(title, selected, toggle, newHorizontal);
    if (Gui::CurrentPass() == Gui::Pass::Paint) lastRect = rect;
    return Gui::TakeChanged();
}

Kiln::Rect DropDownMenuPlaceHolder(Title title, std::string_view selected, bool& toggle, bool newHorizontal) {
    const Header header = HeaderRow(title, selected, newHorizontal);
    if (header.wasClicked) toggle = !toggle;
    return header.rect;
}

bool DropDownMenuPlaceHolder(Title title, std::string_view selected, Kiln::Rect& lastRect, bool getRect,
                             bool newHorizontal) {
    const Header header = HeaderRow(title, selected, newHorizontal);
    if (getRect && Gui::CurrentPass() == Gui::Pass::Paint) lastRect = header.rect;
    // The answer comes from the buttons themselves, so the flag is dropped, or the next row to
    // take it would report this click. Changes that earlier rows left untaken are dropped with it.
    Gui::CurrentPen().changed = false;
    return header.wasClicked;
}

void DebugViewSplits() {
    const auto cell = [](const char* text, float width, const Kiln::Color& color) {
        const Gui::Scoped tint{Gui::CurrentPen().tint, color};
        Gui::Label(text, Gui::Width(width));
    };
    // Uses the stored widths as they are, so the tinted cells show the splits that were last set.
    const Gui::Row row;
    cell("Title", *m_TitleWidth, Kiln::Colors::kBlue);
    cell("Value", *m_ValueWidth, Kiln::Colors::kRed);
    cell("Data", *m_DataWidth, Kiln::Colors::kGreen);
}

Kiln::Vector2 CalcGuiTextSize(const Gui::Style& style, std::string_view text) {
    return Gui::NaturalSize(text, style);
}

}  // namespace TarvanicStudios::Features::IMGUISupport::IMGUIWidgets
