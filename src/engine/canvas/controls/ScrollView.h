#pragma once

#include <array>
#include <optional>

#include "engine/canvas/controls/Slider.h"

namespace Kiln {

/// Moves a content rectangle within a viewport, by dragging with inertia, by the wheel and by its bars.
class ScrollView : public CanvasBehaviour, public DragHandler, public WheelHandler {
public:
    /// `Elastic` lets the content be pulled beyond its ends and springs back.
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(Axis axis, float position);
    bool IsDragging() const { return m_IsDragging; }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;

    /// With the normalised position, in each frame in which the content has moved or changed its size.
    Event<Vector2> Scrolled;
    Ref<RectTransform> m_Content;
    /// Its own rectangle unless another is set. Give it a `RectMask`.
    Ref<RectTransform> m_Viewport;
    /// A bar's object is inactive while the content fits.
    Ref<Scrollbar> m_HorizontalBar;
    Ref<Scrollbar> m_VerticalBar;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    Movement m_Movement = Movement::Elastic;
    bool m_Inertia = true;
    /// The share of the speed that is left after a second.
    float m_DecelerationRate = 0.135F;
    /// In units for a notch.
    float m_WheelStep = 60;
    /// In units a second.
    Vector2 m_Velocity{};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    RectTransform& Viewport() const { return m_Viewport ? *m_Viewport : Frame(); }
    Vector2 Axes() const { return Vector2(m_Horizontal, m_Vertical); }
    /// The anchored positions that keep the viewport covered. Content that is too small rests at the top left.
    Rect Range() const;
    Vector2 Overshoot(Vector2 position) const;
    void Coast(float seconds);
    void ShowBars();

    bool m_IsDragging = false;
    Vector2 m_DragStart{};
    Vector2 m_ContentStart{};
    Vector2 m_LastPosition{};
    /// The content's position, its size and the viewport's size as `Scrolled` last reported them.
    std::optional<std::array<Vector2, 3>> m_LastShown;
};

}  // namespace Kiln
