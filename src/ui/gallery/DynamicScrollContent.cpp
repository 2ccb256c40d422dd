/*
 * Maps a scroll position to one eased progress value that sets the object's anchors, its alpha and
 * a debug text.
 */
#include "ui/gallery/DynamicScrollContent.h"

#include "engine/canvas/layout/Layout.h"
#include "foundation/maths/MathFunctions.h"

namespace Tarvanic::Orivale::UI::Layout {

void DynamicScrollContent::OnCreate() {
    minAnchor = Frame().AnchorMin();
    maxAnchor = Frame().AnchorMax();
    if (!canvasGroup) canvasGroup = Object().GetOrAddComponent<Kiln::CanvasGroup>();
    // Needs the anchors and the canvas group fetched above; it applies the look for vertical
    // position 1.
    Animate({0, 1});
}

void DynamicScrollContent::Animate(Kiln::Vector2 normalisedPosition) {
    const float t =
        TarvanicStudios::Core::Maths::MathFunctions::SmoothStep01(scrollStart, scrollEnd, normalisedPosition.y);
    const float offset = Kiln::Lerp(0.0F, anchorOffsetEnd, t);
    // Offsets the anchors stored at creation, so repeated calls do not add up: 0 and 1 become -0.5
    // and 1.5 at full offset 0.5.
    Frame().SetAnchors(minAnchor - offset, maxAnchor + offset);
    canvasGroup->SetAlpha(Kiln::Lerp(alphaStart, alphaEnd, t));

    const float height = scrollRect ? Kiln::Layout::SizesOf(scrollRect->Frame(), Kiln::Axis::Vertical).preferred : 0;
    infoLog = fmt::format("Scroll: ({:.4f}, {:.4f})   Ratio: {:.4f}\nScale: {:.4f}  scrollRect: {}",
                          normalisedPosition.x, normalisedPosition.y, t, offset, height);
}

}  // namespace Tarvanic::Orivale::UI::Layout
