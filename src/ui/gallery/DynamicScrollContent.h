#pragma once

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"

namespace Tarvanic::Orivale::UI::Layout {

/// Widens and fades its object as a view scrolls. Subscribe `Animate` to the view's `Scrolled`.
class DynamicScrollContent : public Kiln::CanvasBehaviour {
public:
    void Animate(Kiln::Vector2 normalisedPosition);

    /// The one on its own object unless another is set.
    Kiln::Ref<Kiln::CanvasGroup> canvasGroup;
    /// Only for `infoLog`.
    Kiln::Ref<Kiln::ScrollView> scrollRect;
    /// The vertical positions between which the effect runs; they must differ.
    float scrollStart = 1;
    float scrollEnd = 0;
    float alphaStart = 1;
    float alphaEnd = 0;
    /// How far each anchor has moved outwards at the end.
    float anchorOffsetEnd = 0.5F;
    std::string infoLog;

private:
    void OnCreate() override;

    Kiln::Vector2 minAnchor{};
    Kiln::Vector2 maxAnchor{};
};

}  // namespace Tarvanic::Orivale::UI::Layout
