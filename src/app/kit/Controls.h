#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/Widget.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"

namespace Orivale::App {

enum class TextStyle { Title, Heading, Body, Muted, Caption };
/// A screen has one `Primary` button. `Plain` has no background until the pointer is on it.
enum class ButtonStyle { Primary, Secondary, Plain, Danger };

/// Wrapping rich text.
Control<Kiln::Label> Text(Widget parent, std::string text, TextStyle style = TextStyle::Body);
Control<Kiln::Label> CenteredText(Widget parent, std::string text, TextStyle style = TextStyle::Body);
/// `name` is an icon of the icon font.
Control<Kiln::Icon> Glyph(Widget parent, std::string name, float size = 24, const Kiln::Color& color = Theme::kText);
/// Keeps the sprite's aspect.
Control<Kiln::Image> Picture(Widget parent, std::shared_ptr<Kiln::Sprite> sprite);

/// An icon, a label or both. The object's name is the label, or else the icon's.
Control<Kiln::Button> PushButton(Widget parent, std::string icon, std::string label, ButtonStyle style,
                                 std::function<void()> onClick = {});
/// The label of a button.
Kiln::Label& LabelOf(Widget button);
/// Makes any widget clickable, without a look of its own.
Kiln::Button& OnClick(Widget widget, std::function<void()> onClick);

Control<Kiln::Slider> SliderBar(Widget parent, std::string name, float min, float max, bool wholeNumbers = false);
/// A slider under its title, with a text for its value at the right.
struct LabelledSlider {
    Widget row;
    Kiln::Label& title;
    Kiln::Label& value;
    Kiln::Slider& slider;
};
LabelledSlider SliderRow(Widget parent, std::string title, float min, float max, bool wholeNumbers = false);
/// The same on one line. A slider with only two stops looks and works like a switch.
LabelledSlider SettingRow(Widget parent, std::string title, float min, float max, bool wholeNumbers = false);

Control<Kiln::Toggle> CheckBox(Widget parent, std::string label);
/// With more than one line the text starts at the top; set its `m_Rules` to match.
Control<Kiln::TextInput> TextField(Widget parent, std::string name, std::string placeholder, int lines = 1);
Control<Kiln::Dropdown> ChoiceList(Widget parent, std::string name, std::vector<std::string> options);

/// Returns the fill, whose right anchor is the progress.
Kiln::RectTransform& ProgressBar(Widget parent);

/// Makes `view`'s object a vertical scroll view, and returns its content, which has no layout yet.
Widget ScrollFrame(Kiln::ScrollView& view);
/// The same, with a column as the content.
Widget ScrollContent(Kiln::ScrollView& view, float spacing = Theme::kGap, const Kiln::Padding& padding = {});
/// A scrolling column that takes the spare height of its parent column, or else fills its parent.
Widget ScrollColumn(Widget parent, std::string name, float spacing = Theme::kGap, const Kiln::Padding& padding = {});

/// The content of a file in `assets/texts/`.
std::string AssetText(std::string_view name);

}  // namespace Orivale::App
