#pragma once

#include "engine/canvas/layout/LayoutGroups.h"

namespace Tarvanic::Orivale::UI::Layout {

/// A column that keeps the scroll content around it as tall as itself, and never shorter than the viewport.
class VerticalLayoutHeightOverrideScrollRect : public Kiln::VerticalLayoutGroup {
public:
    void SetLayout(Kiln::Axis axis) override;

    /// Its parent and its grandparent unless they are set.
    Kiln::Ref<Kiln::RectTransform> m_ScrollRectContent;
    Kiln::Ref<Kiln::RectTransform> m_ScrollRectViewport;
};

/// A column that can report the end of a layout. Nothing asks it to, so it behaves as any other.
class VerticalLayoutGroupCustom : public Kiln::VerticalLayoutGroup {
public:
    void LayoutComplete() override;

    bool m_IsRegisteredForRebuilds = false;
};

}  // namespace Tarvanic::Orivale::UI::Layout
