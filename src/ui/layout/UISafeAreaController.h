#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Kiln {
class RectTransform;
}

namespace Tarvanic::Orivale::UI::Layout {

/// Keeps the part of the screen that is safe to put controls in: the platform's safe area less the user's border.
class UISafeAreaController : public Kiln::Component {
public:
    static Kiln::Rect GetSafeArea();
    void ApplySafeArea(const Kiln::Rect& safePixelArea);
    void RefreshSafeArea() { ApplySafeArea(GetSafeArea()); }

    const Kiln::Rect& CachedSafePixelArea() const { return m_PixelArea; }
    /// The left, bottom, right and top edges as fractions of the screen, ready to be used as anchors.
    const Kiln::Vector4& CachedSafeRatioArea() const { return m_RatioArea; }

    /// The width right of the safe area, in the units of the given rect.
    float RightInset(const Kiln::RectTransform& rect) const;

private:
    void OnCreate() override { RefreshSafeArea(); }
    void OnUpdate() override { RefreshSafeArea(); }

    Kiln::Rect m_PixelArea;
    Kiln::Vector4 m_RatioArea{0, 0, 1, 1};
};

}  // namespace Tarvanic::Orivale::UI::Layout
