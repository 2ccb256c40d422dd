/*
 * Scrolls by changing the content's anchored position, with Range as the measure of where it may
 * rest. Drags and the wheel move the content at once, and Overshoot tells them how far they went
 * past an end. Once a frame OnLateUpdate either learns the speed of a running drag or lets Coast
 * spend that speed and pull the content back. It then refreshes the bars and raises Scrolled if
 * anything differs from the last report. The private helpers expect content to be set; their
 * callers check it.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/core/Time.h"

namespace Kiln {
namespace {

constexpr float kRestingSpeed = 4;     // units a second
constexpr float kSpringRate = 14;      // of the pull back from beyond an end, per second
constexpr float kOvershootDrag = 30;   // of the speed beyond an end, per second
constexpr float kSpeedSmoothing = 15;  // of the speed that a drag hands to the inertia, per second
constexpr float kSmallestHandle = 0.08F;

/// How far content follows a pull beyond its end: ever less, and never further than the view is large.
Vector2 Rubber(Vector2 pull, Vector2 viewSize) {
    const Vector2 size = glm::max(viewSize, 1.0F);
    return (1.0F - 1.0F / (glm::abs(pull) * 0.55F / size + 1.0F)) * size * glm::sign(pull);
}

}  // namespace

// Aligning the top left corners gives one end of the range, and the hidden part the other. Content
// of height 1000 in a view of 400 can rise by 600 from there, as a larger y shows what lies lower.
// When nothing is hidden the range shrinks to a point.
Rect ScrollView::Range() const {
    const Rect screen = m_Content->ScreenRect();
    const Rect content = Rect::FromMinMax(Viewport().FromScreen(screen.Min()), Viewport().FromScreen(screen.Max()));
    const Rect view = Viewport().LocalRect();
    const Vector2 hidden = glm::max(m_Content->Size() - view.Size(), 0.0F);
    const Vector2 topLeft = m_Content->AnchoredPosition() + Vector2{view.x - content.x, view.YMax() - content.YMax()};
    return {topLeft.x - hidden.x, topLeft.y, hidden.x, hidden.y};
}

// The signed distance past the nearest end, on the scrolling axes only. Subtracting it from the
// position gives that end.
Vector2 ScrollView::Overshoot(Vector2 position) const {
    if (m_Movement == Movement::Unrestricted) return {};
    const Rect range = Range();
    const Vector2 beyond = (position - glm::clamp(position, range.Min(), range.Max())) * Axes();
    return beyond * glm::step(0.01F, glm::abs(beyond));  // less is rounding
}

Vector2 ScrollView::NormalizedPosition() const {
    if (!m_Content) return {};
    const Rect range = Range();
    // Counted from the maximum, where the bottom right shows: in a range from 0 to 600, a position
    // of 150 gives 450 / 600 = 0.75.
    const Vector2 left = range.Max() - m_Content->AnchoredPosition();
    return {range.width > 0 ? left.x / range.width : 0, range.height > 0 ? left.y / range.height : 0};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(Axis::Horizontal, position.x);
    SetNormalizedPosition(Axis::Vertical, position.y);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!m_Content) return;
    // The range depends on sizes that a pending layout may still change.
    Layout::ForceUpdate();
    const int i = static_cast<int>(axis);
    const Rect range = Range();
    Vector2 anchored = m_Content->AnchoredPosition();
    // Not clamped: a value outside 0 to 1 puts the content beyond its end until Coast brings it
    // back.
    anchored[i] = range.Max()[i] - position * range.Size()[i];
    m_Content->SetAnchoredPosition(anchored);
    m_Velocity[i] = 0;
}

void ScrollView::OnPotentialDrag(PointerEvent& /*event*/) {
    m_Velocity = {};
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!m_Content) return;
    m_IsDragging = true;
    m_DragStart = Viewport().FromScreen(event.position);
    m_ContentStart = m_Content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!m_IsDragging || !m_Content) return;
    // Measured from the start of the drag, not from the last event, so what the ends hold back
    // does not add up.
    const Vector2 wanted = m_ContentStart + (Viewport().FromScreen(event.position) - m_DragStart) * Axes();
    const Vector2 beyond = Overshoot(wanted);
    const Vector2 given = m_Movement == Movement::Elastic ? Rubber(beyond, Viewport().Size()) : Vector2{};
    m_Content->SetAnchoredPosition(wanted - beyond + given);
}

void ScrollView::OnEndDrag(PointerEvent& /*event*/) {
    m_IsDragging = false;
}

void ScrollView::OnWheel(PointerEvent& event) {
    if (!m_Content) return;
    // A view that only scrolls sideways takes the vertical wheel as well.
    const Vector2 turn = m_Vertical ? -event.wheel : Vector2{event.wheel.y - event.wheel.x, 0};
    const Vector2 wanted = m_Content->AnchoredPosition() + turn * m_WheelStep * Axes();
    m_Content->SetAnchoredPosition(wanted - Overshoot(wanted));
    m_Velocity = {};
}

void ScrollView::OnEnable() {
    CanvasBehaviour::OnEnable();
    for (const auto& [bar, axis] : {std::pair{m_HorizontalBar, Axis::Horizontal}, {m_VerticalBar, Axis::Vertical}}) {
        if (!bar) continue;
        bar->ValueChanged.Subscribe(*this, [this, along = axis](float value) { SetNormalizedPosition(along, value); });
    }
    // Makes the next late update refresh the bars and raise Scrolled even if nothing has moved.
    m_LastShown.reset();
}

void ScrollView::OnDisable() {
    CanvasBehaviour::OnDisable();
    for (Scrollbar* bar : {m_HorizontalBar, m_VerticalBar}) {
        if (bar) bar->ValueChanged.Unsubscribe(*this);
    }
    m_IsDragging = false;
    m_Velocity = {};
}

void ScrollView::OnLateUpdate() {
    if (!m_Content) return;
    Layout::ForceUpdate();

    // The cap keeps one long frame from throwing the content far.
    const float seconds = std::min(Time::UnscaledDelta(), 0.1F);
    if (!m_IsDragging) {
        Coast(seconds);
    } else if (m_Inertia && seconds > 0) {
        const Vector2 speed = (m_Content->AnchoredPosition() - m_LastPosition) / seconds;
        m_Velocity = Lerp(m_Velocity, speed, seconds * kSpeedSmoothing);
    }
    m_LastPosition = m_Content->AnchoredPosition();

    const std::array shown{m_LastPosition, m_Content->Size(), Viewport().Size()};
    if (m_LastShown == shown) return;
    // Stored before the event, so a listener that moves the content is answered with another
    // report in the next frame.
    m_LastShown = shown;
    ShowBars();
    Scrolled(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    if (!m_Inertia) m_Velocity = {};
    Vector2 position = m_Content->AnchoredPosition() + m_Velocity * Axes() * seconds;
    // A power of the time, so the slowing does not depend on the frame rate: at 0.135 a frame of
    // 1/60 s keeps about 97%.
    m_Velocity *= std::pow(m_DecelerationRate, seconds);

    const Vector2 beyond = Overshoot(position);
    for (int i = 0; i < 2; ++i) {
        if (beyond[i] != 0) {
            const bool springs = m_Movement == Movement::Elastic && std::abs(beyond[i]) > 0.5F;
            // At 1/60 s the spring takes back about 21% of the overshoot. Within half a unit, or
            // when not elastic, the content goes straight to the end and stops.
            position[i] -= beyond[i] * (springs ? 1 - std::exp(-kSpringRate * seconds) : 1);
            m_Velocity[i] *= springs ? std::exp(-kOvershootDrag * seconds) : 0;
        }
        if (std::abs(m_Velocity[i]) < kRestingSpeed) m_Velocity[i] = 0;
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollView::ShowBars() {
    const Vector2 position = NormalizedPosition();
    const Vector2 share = Viewport().Size() / glm::max(m_Content->Size(), 1.0F);
    for (int i = 0; Scrollbar * bar : {m_HorizontalBar, m_VerticalBar}) {
        if (bar) {
            bar->Object().SetActive(share[i] < 0.999F);
            bar->Show(position[i], std::max(share[i], kSmallestHandle));
        }
        // Counts a missing bar too, to keep the index in step with the axis.
        ++i;
    }
}

}  // namespace Kiln
