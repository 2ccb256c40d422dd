/*
 * Runs sliders, scroll bars and scroll views in immediate mode, each call handling whatever pass
 * is current. Slider and ScrollBar both turn their value into a fraction of a track, let Slide
 * paint it and follow the pointer, and turn the moved fraction back into a value. A ScrollView
 * runs its bars and opens a clip on construction, and its destructor closes the clip and then
 * handles the wheel and drags on the content. Thumbs and views share the one press in the context:
 * its holder says who follows the pointer, and its grip what the movement is measured from.
 */
#include <algorithm>

#include "engine/imgui/Context.h"
#include "engine/imgui/Controls.h"

namespace Kiln::Gui {
namespace {

/// In font sizes.
constexpr float kWheelStep = 3.5F;
// In font sizes as well: at size 14 and scale 1 a press must move more than 8.4 pixels before it
// scrolls.
constexpr float kScrollThreshold = 0.6F;
constexpr float kLeastSliderWidth = 6;

/// A thumb that slides along a track.
struct Track {
    Rect area;
    int axis;
    float thumbLength;

    // Zero when the thumb fills the track, never negative.
    float Travel() const { return std::max(area.Size()[axis] - thumbLength, 0.0F); }
    Rect ThumbAt(float fraction) const {
        const float offset = std::round(Travel() * fraction);
        return axis == 0 ? Rect{area.x + offset, area.y, thumbLength, area.height}
                         : Rect{area.x, area.y + offset, area.width, thumbLength};
    }
};

/// Returns where the user has moved the thumb in this pass. Taking hold of the thumb does not move it; a press beside
/// it brings it there.
std::optional<float> Slide(const Track& track, float fraction, const Style& trackStyle, const Style& thumbStyle) {
    Context& context = Context::Get();
    const int control = context.NextControl();
    const Rect thumb = track.ThumbAt(fraction);
    context.PaintBackground(track.area, trackStyle, trackStyle.normal);
    context.PaintBackground(thumb, thumbStyle,
                            context.Holds(control) ? thumbStyle.pressed : context.LookOf(thumbStyle, control, thumb));

    if (context.TakePress(control, track.area)) {
        const bool isOnThumb = thumb.Contains(Pointer());
        // The grip is the point of the thumb that stays under the pointer. A press beside the
        // thumb grips its middle: with a thumb of 20 on a track of 120, a press at 70 gives (70 -
        // 10) / 100 = 0.6.
        context.press->grip = isOnThumb ? Pointer() - thumb.Min() : thumb.Size() / 2.0F;
        // The thumb is drawn at a rounded offset, so working the fraction back from it could alter
        // the value on a mere press.
        if (isOnThumb) return std::nullopt;
    } else if (context.pass == Pass::PointerDrag && context.Holds(control)) {
        UseEvent();
    } else {
        return std::nullopt;
    }
    return InverseLerp(0, track.Travel(), (Pointer() - context.press->grip - track.area.Min())[track.axis]);
}

Vector2 BarThickness() {
    return {CurrentSkin().verticalBar.fixedWidth, CurrentSkin().horizontalBar.fixedHeight};
}

}  // namespace

float Slider(float value, float min, float max, const Place& place) {
    const Style& style = CurrentSkin().slider;
    const Style& thumb = CurrentSkin().sliderThumb;
    const Rect area = Context::Get().Locate(place, [&] {
        const float width = kLeastSliderWidth * static_cast<float>(style.fontSize);
        const float height = NaturalSize({}, style).y;
        return LayoutNode{.margin = style.margin, .extent = {Extent{0, width, kUnbounded}, {height, height, height}}};
    });
    // A NaN is drawn at the low end but returned as it is until the user moves the thumb.
    const float fraction = std::isnan(value) ? 0 : InverseLerp(min, max, value);
    const std::optional<float> moved = Slide({area, 0, NaturalSize({}, thumb).x}, fraction, style, thumb);
    const float result = moved ? std::lerp(min, max, *moved) : value;
    if (moved && result != value) CurrentPen().changed = true;
    return result;
}

// Returns the position to use from now on, within 0 and total - visible even when nobody touches
// the bar.
float ScrollBar(Axis axis, const Rect& area, float position, float visible, float total) {
    const Skin& skin = CurrentSkin();
    const bool isVertical = axis == Axis::Vertical;
    const float length = isVertical ? area.height : area.width;
    const float thickness = isVertical ? area.width : area.height;
    const float travel = std::max(total - visible, 0.0F);
    // The thumb shows the visible share, but is at least twice as long as the bar is thick, if the
    // track allows it. For a track of 200 by 10 with 200 of 800 visible it is 50 long; with 200 of
    // 8000 the share would be 5, so it is 20.
    const float thumbLength = travel > 0 ? std::max(length * visible / total, std::min(2 * thickness, length)) : length;
    const std::optional<float> moved = Slide({area, isVertical ? 1 : 0, thumbLength}, InverseLerp(0, travel, position),
                                             isVertical ? skin.verticalBar : skin.horizontalBar,
                                             isVertical ? skin.verticalBarThumb : skin.horizontalBarThumb);
    return moved ? *moved * travel : Clamp(position, 0.0F, travel);
}

ScrollView::ScrollView(Vector2& position, const Limits& limits, ScrollBars bars)
    : m_Position(position), m_IsLaidOut(true) {
    // The room is kept whether or not a bar shows, so that wrapped text does not depend on its own height.
    const Vector2 hasBar(bars.vertical != BarMode::Never, bars.horizontal != BarMode::Never);
    // This opens a group that the destructor has to close. While recording, the node that comes
    // back is empty, and so are its rectangle and content size.
    const LayoutNode& node = Context::Get().Tree().Open({.kind = LayoutNode::Kind::Scroll,
                                                         .limits = limits,
                                                         .barRoom = BarThickness() * hasBar,
                                                         .scrollsSideways = bars.horizontal != BarMode::Never});
    Open(node.rect, node.contentSize, bars);
}

ScrollView::ScrollView(Vector2& position, const Rect& area, Vector2 contentSize, ScrollBars bars)
    : m_Position(position) {
    Open(area, contentSize, bars);
}

void ScrollView::Open(const Rect& area, Vector2 contentSize, ScrollBars bars) {
    const auto shows = [](BarMode mode, float content, float room) {
        // The spare pixel keeps a bar from appearing over a rounding difference: content of 100.6
        // in a room of 100 shows none.
        return mode == BarMode::Always || (mode == BarMode::WhenNeeded && content > room + 1);
    };
    const Vector2 bar = BarThickness() * Vector2(shows(bars.vertical, contentSize.y, area.height),
                                                 shows(bars.horizontal, contentSize.x, area.width));
    m_View = Rect::FromMinMax(area.Min(), area.Max() - bar);
    // How far the content can scroll. A view whose vertical bar is set to Never keeps its vertical
    // travel, so the wheel and drags still move it.
    m_Travel = glm::max(contentSize - m_View.Size(), 0.0F);
    if (bars.horizontal == BarMode::Never) m_Travel.x = 0;
    m_Control = Context::Get().NextControl();

    // A layout pass knows no sizes, and must not clamp the position to nothing.
    if (CurrentPass() != Pass::Layout && !area.IsEmpty()) {
        // A hidden bar is run too, on a track of no thickness, because the call also clamps the
        // position when the content has shrunk. The total is built from the travel, so that a
        // sideways travel set to 0 holds the position at 0.
        m_Position.x = ScrollBar(Axis::Horizontal, {m_View.x, m_View.YMax(), m_View.width, bar.y}, m_Position.x,
                                 m_View.width, m_View.width + m_Travel.x);
        m_Position.y = ScrollBar(Axis::Vertical, {m_View.XMax(), m_View.y, bar.x, m_View.height}, m_Position.y,
                                 m_View.height, m_View.height + m_Travel.y);
    }
    Context::Get().PushClip(m_View, m_View.Min() - m_Position);
}

ScrollView::~ScrollView() {
    // The clip has to end first, since FollowInput compares the pointer with m_View, which is in
    // the coordinates outside the content.
    EndClip();
    if (m_IsLaidOut) EndGroup();
    // A view with nothing to scroll leaves the wheel and the drag to the views around it.
    if (m_Travel != Vector2{}) FollowInput();
}

/// This runs after the content, so that the innermost view and the controls get the event first.
void ScrollView::FollowInput() {
    Context& context = Context::Get();
    const auto fontSize = static_cast<float>(CurrentSkin().label.fontSize);
    if (context.pass == Pass::Wheel && context.IsPointerIn(m_View)) {
        // One unit of wheel at font size 14 moves the content by 49 pixels.
        m_Position = glm::clamp(m_Position - context.event.wheel * kWheelStep * fontSize, {}, m_Travel);
        UseEvent();
    }
    if (context.pass != Pass::PointerDrag) return;

    Press& press = *context.press;
    // A press can be taken over while nobody holds it or while its holder is yielding.
    const bool isFree = press.surface == context.Surface() && (!press.holder || press.isYielding);
    const bool hasMoved =
        glm::distance(context.pointer, press.origin) > kScrollThreshold * fontSize * context.pen.scale;
    // What counts is where the press began, not where the pointer is now, and only the part of the
    // view that is visible.
    if (isFree && hasMoved && context.Visible(m_View).Contains(press.origin)) {
        // From here on the former holder no longer follows the pointer. Clearing the yielding flag
        // keeps an enclosing view, whose turn comes later, from taking the press in the same pass.
        press.holder = {context.Surface(), m_Control};
        press.isYielding = false;
        // Here the grip is the content point under the start of the press. Pressed at 300 with
        // position 100 it is 400, so a pointer at 280 gives position 120. The distance covered
        // before the threshold is thus made up.
        press.grip = m_Position + context.FromScreen(press.origin);
    }
    if (context.Holds(m_Control)) {
        m_Position = glm::clamp(press.grip - Pointer(), {}, m_Travel);
        UseEvent();
    }
}

}  // namespace Kiln::Gui
