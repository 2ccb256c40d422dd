/*
 * Builds canvas objects by chained calls, each of which finds or adds the layout or graphic
 * component it needs and sets a few fields on it. A tree starts at a root canvas, whose scaler
 * turns units into screen pixels for the compact or large form, and grows by adding child boxes. A
 * child's size comes either from its anchors or from the row or column that holds it, so the
 * parent's layout should be chosen before its children are added.
 */
#include "app/kit/Widget.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/platform/Screen.h"
#include "settings/CustomSettings.h"

namespace Orivale::App {

using namespace Kiln;

namespace {

/// Scales a canvas for its form, which may change while the app runs.
class FormScaler final : public CanvasScaler {
public:
    explicit FormScaler(std::optional<Form> form) : m_Form(form) {}

    // Without a fixed form the settings are read again at each call, so a canvas that is already
    // open follows a change.
    float ScaleFactor() const override { return FormScale(m_Form.value_or(CurrentForm())); }

private:
    std::optional<Form> m_Form;
};

void Arrange(LinearLayoutGroup& group, float spacing, const Padding& padding, Vector2 alignment) {
    group.m_Spacing = spacing;
    group.m_Padding = padding;
    group.m_ChildAlignment = alignment;
}

// Axis 0 is the width and axis 1 the height. Just one axis is written, so a width and a height can
// be set one after the other on the same element, while a second call for the same axis replaces
// the first.
void Fix(LayoutElement& element, int axis, float size, float flexible) {
    element.m_MinSize[axis] = element.m_PreferredSize[axis] = size;
    element.m_Flexible[axis] = flexible;
}

}  // namespace

Widget Widget::Stretch(float inset) const {
    return Stretch(Padding::All(inset));
}

Widget Widget::Stretch(const Padding& inset) const {
    Frame().SetAnchors({0, 0}, {1, 1});
    // Offsets count from the anchors towards the upper right, so the right and top insets are
    // negated. An inset of 24 gives (24, 24) and (-24, -24), which leaves 24 units free on each
    // side.
    Frame().SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
    return *this;
}

Widget Widget::Anchor(Vector2 min, Vector2 max) const {
    Frame().SetAnchors(min, max);
    Frame().SetOffsets({}, {});
    return *this;
}

Widget Widget::Pin(Vector2 anchor, Vector2 position, Vector2 size) const {
    Frame().Pin(anchor, position, size);
    return *this;
}

Widget Widget::FitHeight() const {
    Get<ContentSizeFitter>().m_VerticalFit = ContentSizeFitter::Fit::PreferredSize;
    return *this;
}

Widget Widget::FitContent() const {
    Get<ContentSizeFitter>().m_HorizontalFit = ContentSizeFitter::Fit::PreferredSize;
    return FitHeight();
}

Widget Widget::Width(float width) const {
    Fix(Get<LayoutElement>(), 0, width, 0);
    return *this;
}

Widget Widget::Height(float height) const {
    Fix(Get<LayoutElement>(), 1, height, 0);
    return *this;
}

Widget Widget::Grow(float weight) const {
    // With a minimum and preferred size of 0, the width comes from the weight alone. Siblings of
    // weights 1 and 2 split 300 spare units into 100 and 200.
    Fix(Get<LayoutElement>(), 0, 0, weight);
    return *this;
}

Widget Widget::GrowDown(float weight) const {
    Fix(Get<LayoutElement>(), 1, 0, weight);
    return *this;
}

Widget Widget::Floating() const {
    Get<LayoutElement>().m_IgnoreLayout = true;
    return *this;
}

Widget Widget::Row(float spacing, const Padding& padding, Vector2 alignment) const {
    Arrange(Get<HorizontalLayoutGroup>(), spacing, padding, alignment);
    return *this;
}

Widget Widget::Column(float spacing, const Padding& padding, Vector2 alignment) const {
    Arrange(Get<VerticalLayoutGroup>(), spacing, padding, alignment);
    Get<VerticalLayoutGroup>().m_ExpandChildWidth = true;
    return *this;
}

Widget Widget::Grid(int columns, Vector2 cell, float spacing) const {
    auto& grid = Get<GridLayoutGroup>();
    grid.m_Constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.m_ConstraintCount = columns;
    grid.m_CellSize = cell;
    grid.m_Spacing = Vector2{spacing};
    return *this;
}

Widget Widget::Fill(const Color& color, float cornerRadius) const {
    auto& image = Get<Image>();
    image.m_Color = color;
    image.m_CornerRadius = cornerRadius;
    return *this;
}

Widget Widget::Paint(const Color& color, float cornerRadius) const {
    // Uses the same image that Fill has just set up, so a widget has one background however often
    // it is recoloured.
    Fill(color, cornerRadius).Get<Image>().m_RaycastTarget = false;
    return *this;
}

Form CurrentForm() {
    using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
    return CustomSettings::Settings().DeviceUseCompactInterface ? Form::Compact : Form::Large;
}

float FormScale(Form form) {
    const Vector2 reference = form == Form::Compact ? Vector2{840, 440} : Vector2{1280, 800};
    const Vector2 scale = Screen::Size() / reference;
    // The smaller ratio makes the whole reference area fit, and the other axis gets extra units. A
    // 1920 by 1080 screen in the large form gives 1.5 and 1.35; at 1.35 the canvas is about 1422
    // by 800 units.
    return std::min(scale.x, scale.y);
}

Widget ScreenCanvas(std::string name, int sortOrder, std::optional<Form> form) {
    const Widget canvas = CreateObject(std::move(name));
    canvas.Object().SetLayer(Layers::kInterface);
    canvas.Frame();
    canvas.Add<Canvas>().m_SortOrder = sortOrder;
    canvas.Add<FormScaler>(form);
    return canvas;
}

Widget Box(Widget parent, std::string name) {
    const Widget box = CreateObject(std::move(name), parent.Object());
    box.Object().SetLayer(Layers::kInterface);
    box.Frame();
    return box;
}

Widget Spacer(Widget parent) {
    const Widget spacer = Box(parent, "Spacer");
    // The direction depends on the layout the parent has at this moment, so Column must be called
    // on it before this. A parent without a column counts as a row.
    return parent.Object().GetComponent<VerticalLayoutGroup>() ? spacer.GrowDown() : spacer.Grow();
}

Widget Divider(Widget parent) {
    // Sets no width of its own: the column's child expansion gives it one.
    return Box(parent, "Divider").Height(1).Paint(Theme::kRaised);
}

}  // namespace Orivale::App
