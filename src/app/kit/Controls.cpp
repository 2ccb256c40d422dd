/*
 * Builds the basic controls of the interface in code: texts, icons, buttons, sliders, switches,
 * fields, lists and scroll views. Most builders follow one path: `Box` makes a named child of the
 * parent, a face or plain graphic gives the pointer something to hit, the control component goes
 * on the same object, and its parts are then made as children and handed to it. Larger builders
 * are put together from smaller ones, as `SettingRow` is from `SingleLine` and `SliderBar` or
 * `SwitchBar`. Sizes, colours and fonts come from `Theme` and from two tables indexed by style.
 */
#include "app/kit/Controls.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Theme;

namespace {

// `Text` uses the enum value as the index into the table below, so a new `TextStyle` needs a row
// at the same position.
struct Typography {
    float size;
    FontWeight weight;
    Color color;
};
/// By `TextStyle`.
constexpr std::array<Typography, 5> kTypography{{
    {26, FontWeight::SemiBold, kText},
    {19, FontWeight::SemiBold, kText},
    {17, FontWeight::Regular, kText},
    {16, FontWeight::Regular, kMuted},
    {14, FontWeight::Medium, kMuted},
}};

// `PushButton` indexes the table below by the enum value, so its rows must keep the order of
// `ButtonStyle`.
struct ButtonColors {
    Color face;
    Color content;
};
/// By `ButtonStyle`.
constexpr std::array<ButtonColors, 4> kButtonColors{
    {{kAccent, kBackground}, {kRaised, kText}, {Colors::kClear, kText}, {kDanger, kText}}};

/// Fades a button's icon and label while it is disabled.
class PushButtonControl final : public Button {
public:
    // The button's own graphic is skipped, because the base class looks after its tint; fading it
    // here too would mix the two. Inactive children are included so that they look right when
    // shown later. A child added while the button is disabled stays unfaded until the next call.
    void SetInteractable(bool interactable) override {
        Button::SetInteractable(interactable);
        for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
            if (&graphic->Object() != &Object())
                graphic->FadeTint(Colors::kWhite.WithAlpha(interactable ? 1 : 0.35F), 0);
        }
    }
};

/// A slider from 0 to 1 that a click anywhere flips.
class Switch final : public Slider, public ClickHandler {
public:
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): a press must not move the handle, as it does on a slider
    void OnPointerDown(PointerEvent& event) override { Selectable::OnPointerDown(event); }
    // Left empty so that the slider's own drag preparation does not run; a click is what changes a
    // switch.
    void OnPotentialDrag(PointerEvent& /*event*/) override {}
    void OnPointerClick(PointerEvent& /*event*/) override {
        // This relies on the range being 0 to 1: 0 becomes 1 - 0 = 1, and 1 becomes 1 - 1 = 0.
        if (IsInteractable()) SetValue(1 - Value());
    }

    Ref<Graphic> m_Track;

private:
    // The colour is read from the value each frame, so a change made by code shows as well as a
    // click does. `m_Track` must be set before the first late update, which `SwitchBar` does right
    // after adding the component.
    void OnLateUpdate() override { m_Track->m_Color = Value() > 0.5F ? kAccent : kMuted.WithAlpha(0.25F); }
};

Control<Slider> SwitchBar(Widget parent, std::string name) {
    const Widget widget = Box(parent, std::move(name)).Size(54, 44);
    widget.Add<Graphic>();
    auto& control = widget.Add<Switch>();
    const Widget track = Box(widget, "Track").Stretch({.top = 7, .bottom = 7}).Paint(kMuted, 15);
    // The track is 54 by 30 units, since 7 are taken off the 44 at top and bottom. The rail's
    // inset of 15 leaves 24 units for the knob's centre to travel, from 15 to 39. With a radius of
    // 12 the knob thus keeps 3 units from either end of the track.
    const Widget rail = Box(track, "Rail").Stretch(15);
    const Widget knob = Box(rail, "Knob").Pin({0.5F, 0.5F}, {}, {24, 24}).Paint(kText, 12);
    control.m_Track = track.Get<Image>();
    control.m_Handle = knob.Frame();
    control.m_TargetGraphic = knob.Get<Image>();
    control.m_WholeNumbers = true;
    return static_cast<Slider&>(control);
}

template <class T>
T& AddFace(Widget widget, const Color& color) {
    // The face is painted white and gets its colour from the tints alone, so the control can
    // change it by state without repainting.
    T& control = widget.Fill(Colors::kWhite, kControlRadius).Add<T>();
    control.SetTints(Tints(color));
    return control;
}

Label& SingleLine(Widget parent, std::string text, TextStyle style = TextStyle::Body) {
    Label& label = *Text(parent, std::move(text), style);
    label.m_Wrap = false;
    return label;
}

Scrollbar& VerticalBar(Widget parent) {
    const Widget bar = Box(parent, "Scroll Bar").Anchor({1, 0}, {1, 1}).Fill(Colors::kClear);
    // With both anchors on the right edge, these offsets give a strip 5 units wide, 4 in from the
    // right and 6 short of the top and bottom.
    bar.Frame().SetOffsets({-9, 6}, {-4, -6});
    auto& scrollbar = bar.Add<Scrollbar>();
    scrollbar.m_Handle = Box(bar, "Handle").Stretch().Fill(kMuted.WithAlpha(0.4F), 3).Frame();
    return scrollbar;
}

}  // namespace

Control<Label> Text(Widget parent, std::string text, TextStyle style) {
    const Typography& typography = kTypography[static_cast<std::size_t>(style)];
    auto& label = Box(parent, "Text").Add<Label>(std::move(text));
    label.m_Format.Modify([&](TextFormat& format) {
        format.size = typography.size;
        format.weight = typography.weight;
        format.lineSpacing = 1.12F;
    });
    label.m_Color = typography.color;
    // Labels let the pointer through, so a press on a caption reaches the button or row beneath
    // it.
    label.m_RaycastTarget = false;
    return label;
}

Control<Label> CenteredText(Widget parent, std::string text, TextStyle style) {
    const Control<Label> label = Text(parent, std::move(text), style);
    label->m_Format.Modify([](TextFormat& format) { format.align = HorizontalAlign::Center; });
    return label;
}

Control<Icon> Glyph(Widget parent, std::string name, float size, const Color& color) {
    auto& icon = Box(parent, "Icon").Size(size, size).Add<Icon>(std::move(name));
    // Sets the size on the frame too, for a parent that has no layout to apply it, such as the box
    // in `CheckBox`.
    icon.Frame().SetSizeDelta(Vector2{size});
    icon.m_Color = color;
    return icon;
}

Control<Image> Picture(Widget parent, std::shared_ptr<Sprite> sprite) {
    auto& image = Box(parent, "Picture").Stretch().Add<Image>();
    image.m_Sprite = std::move(sprite);
    image.m_PreserveAspect = true;
    image.m_RaycastTarget = false;
    return image;
}

Control<Button> PushButton(Widget parent, std::string icon, std::string label, ButtonStyle style,
                           std::function<void()> onClick) {
    const ButtonColors& colors = kButtonColors[static_cast<std::size_t>(style)];
    // A button with an icon and a label gets 16 units at the left and 22 at the right, one with
    // only a label 22 on both sides, and one with only an icon none.
    const Padding padding = label.empty() ? Padding{} : Padding{.left = icon.empty() ? 22.0F : 16.0F, .right = 22};
    const Widget widget =
        Box(parent, label.empty() ? icon : label).Height(kControlHeight).Row(8, padding, Alignment::kMiddleCenter);
    widget.Frame().SetSizeDelta(Vector2{kControlHeight});
    auto& button = AddFace<PushButtonControl>(widget, colors.face);
    if (onClick) button.Clicked.Subscribe(std::move(onClick));

    if (!icon.empty()) Glyph(widget, std::move(icon), label.empty() ? 26 : 22, colors.content);
    if (label.empty()) {
        // An icon alone makes a square button; with a label the width is left to the content.
        widget.Width(kControlHeight);
    } else {
        Label& caption = SingleLine(widget, std::move(label));
        caption.m_Format.Modify([](TextFormat& format) { format.weight = FontWeight::Medium; });
        caption.m_Color = colors.content;
    }
    return button;
}

Label& LabelOf(Widget button) {
    // The button must have a `Label` at or below it, because the result is used without a check.
    return *button.Object().GetComponentInChildren<Label>();
}

Button& OnClick(Widget widget, std::function<void()> onClick) {
    // A widget that already shows something, such as a filled scrim, keeps its graphic; a bare one
    // gets a plain graphic to catch the pointer. The four equal white tints below keep the look
    // the same in those states.
    if (!widget.Object().GetComponent<Graphic>()) widget.Add<Graphic>();
    auto& button = widget.Add<Button>();
    button.SetTints({Colors::kWhite, Colors::kWhite, Colors::kWhite, Colors::kWhite});
    if (onClick) button.Clicked.Subscribe(std::move(onClick));
    return button;
}

Control<Slider> SliderBar(Widget parent, std::string name, float min, float max, bool wholeNumbers) {
    constexpr float kKnob = 24;
    constexpr float kTrack = 6;
    const Widget widget = Box(parent, std::move(name)).Height(44);
    widget.Add<Graphic>();
    const Widget track = Box(widget, "Track").Anchor({0, 0.5F}, {1, 0.5F}).Paint(kMuted.WithAlpha(0.25F), kTrack);
    // The track is one knob narrower than the widget, so the knob stays inside at both ends. In a
    // widget 300 units wide the track is 276, and the knob's centre runs from 12 to 288.
    track.Frame().SetSizeDelta({-kKnob, kTrack});

    auto& slider = widget.Add<Slider>();
    slider.m_Fill = Box(track, "Fill").Stretch().Paint(kAccent, kTrack).Frame();
    const Widget knob = Box(track, "Knob").Pin({0.5F, 0.5F}, {}, Vector2{kKnob}).Paint(kText, kKnob);
    slider.m_Handle = knob.Frame();
    slider.m_TargetGraphic = knob.Get<Image>();
    slider.m_WholeNumbers = wholeNumbers;
    slider.SetRange(min, max);
    return slider;
}

LabelledSlider SliderRow(Widget parent, std::string title, float min, float max, bool wholeNumbers) {
    const Widget row = Box(parent, title + " Row").Column(-4);
    const Widget heading = Box(row, "Heading").Row(kGap, {.left = 12, .right = 12});
    Label& titleLabel = SingleLine(heading, title);
    Spacer(heading);
    Label& valueLabel = SingleLine(heading, "", TextStyle::Muted);
    // `title` may be moved only here, after the row's name and the label have taken their copies.
    return {row, titleLabel, valueLabel, *SliderBar(row, std::move(title), min, max, wholeNumbers)};
}

LabelledSlider SettingRow(Widget parent, std::string title, float min, float max, bool wholeNumbers) {
    const Widget row = Box(parent, title + " Row").Row().Height(kControlHeight);
    Label& titleLabel = SingleLine(row, title);
    Spacer(row);
    Label& valueLabel = SingleLine(row, "", TextStyle::Muted);
    // Whole numbers from 0 to 1 give a switch. A range of 0 to 2, or 0 to 1 with fractions, gives
    // a slider 150 units wide.
    if (wholeNumbers && min == 0 && max == 1) return {row, titleLabel, valueLabel, *SwitchBar(row, std::move(title))};
    const Control<Slider> slider = SliderBar(row, std::move(title), min, max, wholeNumbers);
    slider.Width(150);
    return {row, titleLabel, valueLabel, *slider};
}

Control<Toggle> CheckBox(Widget parent, std::string label) {
    const Widget row = Box(parent, label).Row(kGap, {.left = 10, .right = 10, .top = 10, .bottom = 10});
    // The toggle sits on the row, so a click on the text or the padding counts as well as one on
    // the box.
    auto& toggle = AddFace<Toggle>(row, Colors::kClear);
    const Widget box = Box(row, "Box").Size(28, 28).Paint(kMuted.WithAlpha(0.25F), 7);
    const Control<Icon> check = Glyph(box, "check_box", 37, kAccent);
    toggle.m_CheckGraphic = *check;
    Text(row, std::move(label)).Grow();
    return toggle;
}

Control<TextInput> TextField(Widget parent, std::string name, std::string placeholder, int lines) {
    // Each line after the first adds 23 units, so three lines make the field 46 taller than a
    // single one.
    const Widget field = Box(parent, std::move(name)).Height(kControlHeight + 23 * static_cast<float>(lines - 1));
    auto& input = AddFace<TextInput>(field, kRaised);
    const float inset = lines > 1 ? 12 : 2;
    const Widget area = Box(field, "Area").Stretch({.left = 14, .right = 14, .top = inset, .bottom = inset});
    area.Add<RectMask>();

    const auto addLabel = [&](std::string text, const Color& color) -> Label& {
        const Control<Label> label = Text(area, std::move(text));
        label.Stretch();
        label->m_Color = color;
        label->m_Wrap = lines > 1;
        // Typed text must appear as it is, so markup in it is not interpreted.
        label->m_Format.Modify([](TextFormat& format) { format.richText = false; });
        label->m_VerticalAlign = lines > 1 ? VerticalAlign::Top : VerticalAlign::Middle;
        return *label;
    };
    input.m_Placeholder = addLabel(std::move(placeholder), kMuted);
    input.m_Label = addLabel("", kText);
    return input;
}

Control<Dropdown> ChoiceList(Widget parent, std::string name, std::vector<std::string> options) {
    const Widget field = Box(parent, std::move(name)).Height(kControlHeight);
    auto& dropdown = AddFace<Dropdown>(field, kRaised);
    // The 40 units at the right keep the caption clear of the arrow, which is 24 wide and pinned
    // 10 from the edge.
    const Widget area = Box(field, "Area").Stretch({.left = 14, .right = 40});
    area.Add<RectMask>();
    dropdown.m_Caption = SingleLine(area, "");
    dropdown.m_Caption->Frame().Stretch();
    Glyph(field, "expand_more", 24, kMuted).Pin({1, 0.5F}, {-10, 0}, {24, 24});
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

RectTransform& ProgressBar(Widget parent) {
    const Widget track = Box(parent, "Progress").Height(8).Paint(kRaised, 4);
    // Both horizontal anchors start at 0, so the fill is empty. Moving the right one to 0.25 fills
    // a quarter of the track.
    return Box(track, "Fill").Anchor({0, 0}, {0, 1}).Paint(kAccent, 4).Frame();
}

Widget ScrollFrame(ScrollView& view) {
    const Widget frame = view.Object();
    frame.Add<Graphic>();
    frame.Add<RectMask>();
    const Widget content = Box(frame, "Content").Anchor({0, 1}, {1, 1});
    // The pivot at the top edge makes the content grow downwards, so its first line stays in place
    // when the height changes.
    content.Frame().SetPivot({0.5F, 1});
    view.m_Content = content.Frame();
    view.m_VerticalBar = VerticalBar(frame);
    return content;
}

Widget ScrollContent(ScrollView& view, float spacing, const Padding& padding) {
    return ScrollFrame(view).Column(spacing, padding).FitHeight();
}

Widget ScrollColumn(Widget parent, std::string name, float spacing, const Padding& padding) {
    return ScrollContent(Box(parent, std::move(name)).Stretch().Grow().GrowDown().Add<ScrollView>(), spacing, padding);
}

std::string AssetText(std::string_view name) {
    auto text = Files::ReadText(Paths::Asset(fmt::format("texts/{}.txt", name)));
    if (text) return std::move(*text);
    // A failed read is logged and gives an empty string, which the caller cannot tell from an
    // empty file.
    Log::Error("AssetText: {}: {}", name, text.Reason());
    return {};
}

}  // namespace Orivale::App
