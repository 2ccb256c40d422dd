#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Kiln {

/// Chooses a number by a handle that runs from the left or from the bottom.
class Slider : public Selectable, public DragHandler {
public:
    float Value() const { return m_Value; }
    /// Clamps and rounds it, and raises `ValueChanged` on a real change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(m_Min, m_Max, m_Value); }
    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    /// Clamps the value without notice.
    void SetRange(float min, float max);

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

    Event<float> ValueChanged;
    bool m_WholeNumbers = false;
    Axis m_Axis = Axis::Horizontal;
    /// Their anchors along the axis follow the value, within their parents.
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;

protected:
    void OnEnable() override;

private:
    void ShowValue();

    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
};

/// The bar of a scroll view. The value runs from 0 at the left or the bottom to 1.
class Scrollbar : public Selectable, public DragHandler {
public:
    float Value() const { return m_Value; }
    /// `size` is the handle's share of the bar. It raises no event.
    void Show(float value, float size);

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

    Event<float> ValueChanged;
    Axis m_Axis = Axis::Vertical;
    /// Its anchors along the axis are set within its parent.
    Ref<RectTransform> m_Handle;

private:
    float m_Value = 0;
    float m_Size = 0.2F;
    /// From the handle's start to the pointer, as a share of the bar.
    float m_Grip = 0;
};

}  // namespace Kiln
