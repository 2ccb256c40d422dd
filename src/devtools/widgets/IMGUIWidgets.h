#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "devtools/widgets/WidgetStyles.h"
#include "engine/imgui/Controls.h"

namespace Kiln {
class Texture;
}

/// The rows that developer panels are made of: a title, a value and a data column.
///
/// A row that edits something returns the immediate-mode layer's changed flag and clears it, so it also reports a
/// button or toggle that was clicked earlier in the pass.
namespace TarvanicStudios::Features::IMGUISupport::IMGUIWidgets {

using Title = std::string_view;
/// A row without a title is indented to the data column.
using OptionalTitle = std::optional<std::string_view>;
using Cells = std::span<const std::string>;

inline const std::array<std::string, 2> m_BooleanArrayStrings{"False", "True"};

inline Kiln::Static<float> m_TotalWidth{32};
inline Kiln::Static<float> m_TitleWidth{32};
inline Kiln::Static<float> m_ValueWidth{32};
inline Kiln::Static<float> m_DataWidth{32};
/// The title and the value column together.
inline Kiln::Static<float> m_TitleLongWidth{32};
/// Of a whole row: the panel without its border and its scroll bar.
inline Kiln::Static<float> m_PanelWidth{16};

/// Sets the font heights and the column widths for the rows that follow. `splits` are the columns' shares.
void SetParameters(float fontsize, float panelWidth, const Kiln::Vector3& splits, bool autoscale);
/// Inside a row: skips to the data column.
void IndentToData();

/// What sets one label apart from the others.
struct LabelOptions {
    std::optional<Kiln::Color> highlight;
    std::optional<int> fontsize;
    /// Enlarges or reduces the info to fill the data column.
    bool fitText = false;
};

void LabelInfo(OptionalTitle title, std::string_view info, const LabelOptions& options = {});
void LabelInfoWrap(OptionalTitle title, std::string_view info);
/// The info takes the value column too.
void LabelInfoShortWrap(OptionalTitle title, std::string_view info);
void LabelInfoScroll(Title title, std::string_view info, Kiln::Vector2& scrollPos, float height, int fontsize);
void LabelFullInfo(std::string_view info, const LabelOptions& options = {});

bool ButtonOffset(Title title);
bool ButtonFull(std::string_view info);
bool ToggleOffset(Title title, bool toggle);

bool SliderBar(Title title, int& refValue, int min, int max);
bool SliderBar(Title title, float& refValue, float min, float max);
int SliderBar(Title title, int refValue, int min, int max, bool& changed);
bool SliderFloor(Title title, float& refValue, float min, float max);
/// `min` and `max` are exponents. A value between two powers drops to the lower one; one below 1 stays until it is
/// moved.
bool SliderPower(Title title, int& refValue, int min, int max, float powerBase);
bool SliderNoTitle(float& refValue, float min, float max);
bool SliderNoTitle(int& refValue, int min, int max);

bool GridBool(Title title, bool& refValue);
bool GridBoolAsFloat(Title title, float& refValue);
bool Grid(Title title, int& index, Cells array, int columns, bool isEnabled = true);
bool GridAsFloat(Title title, float& index, Cells array, int columns);

bool TextEntry(Title title, std::string& str);
/// Edits only while `toggle` is set, and reports only when "Done" ends that.
bool TextEntryEdit(Title title, std::string& str, int maxCharcaters, bool& toggle);
bool ScreenResolutionEntry(Title title, std::string& sWidth, std::string& sHeight);
bool CycleThroughElements(Title title, int& index, std::string& str, Cells elements);

/// A click on the colour's chip sets `activateColorPicker`.
bool SliderBarRGBA(Title title, Kiln::Color32& refValue, bool& activateColorPicker, bool hasAlpha);
/// Snaps the colour to steps of 1/255.
bool SliderBarRGBA(Title title, Kiln::Color& refValue, bool& activateColorPicker, bool hasAlpha);
bool SliderBarRGBAFloat(Title title, Kiln::Color& refValue, bool& activateColorPicker, bool hasAlpha);
void SetColorChip(Kiln::Texture& colorChip, const Kiln::Color& refValue);

/// The header of a drop-down; its rectangle is that of the chosen item's button, as wide as the data column.
/// A click flips `toggle`; `lastRect` is stored when painting.
bool DropDownMenuPlaceHolder(Title title, std::string_view selected, bool& toggle, Kiln::Rect& lastRect,
                             bool newHorizontal);
/// Leaves the changed flag alone.
Kiln::Rect DropDownMenuPlaceHolder(Title title, std::string_view selected, bool& toggle, bool newHorizontal);
/// True only for a click on this header.
bool DropDownMenuPlaceHolder(Title title, std::string_view selected, Kiln::Rect& lastRect, bool getRect,
                             bool newHorizontal);

void DebugViewSplits();
Kiln::Vector2 CalcGuiTextSize(const Kiln::Gui::Style& style, std::string_view text);

}  // namespace TarvanicStudios::Features::IMGUISupport::IMGUIWidgets
