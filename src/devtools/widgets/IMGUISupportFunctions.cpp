/*
 * Builds a padded box and a scroll view out of nested layout groups and clips. Each opening
 * function leaves its groups or clips open for the content that the caller draws next, so the
 * matching closing function has to run after that content, and for a box with the same border.
 */
#include "devtools/widgets/IMGUISupportFunctions.h"

#include "engine/imgui/Controls.h"

namespace TarvanicStudios::Features::IMGUISupport::IMGUISupportFunctions {

namespace Gui = Kiln::Gui;

void BeginBorderBox(float border, std::optional<float> maxWidth) {
    Gui::BeginColumn({.maxWidth = maxWidth}, &Gui::CurrentSkin().box);
    Gui::Space(border);
    Gui::BeginRow();
    Gui::Space(border);
    Gui::BeginColumn();
}

void EndBorderBox(float border) {
    Gui::EndGroup();
    // The right margin belongs to the row and the bottom one to the outer column, so each space
    // comes just before its group ends.
    Gui::Space(border);
    Gui::EndGroup();
    Gui::Space(border);
    Gui::EndGroup();
}

Kiln::Vector2 BeginScrollView(const Kiln::Rect& position, Kiln::Vector2 scrollPosition, Kiln::Rect& contentRect,
                              bool useHorizontal, bool useVertical, const Gui::Style* hStyle,
                              const Gui::Style* vStyle) {
    const Gui::Skin& skin = Gui::CurrentSkin();
    Gui::BeginClip(position, &skin.box);
    // In these two passes no bar is run: the scroll position comes back as it was, and
    // `contentRect` keeps its width.
    if (Gui::CurrentPass() != Gui::Pass::Layout && Gui::CurrentPass() != Gui::Pass::Used) {
        const float barHeight = Gui::NaturalSize({}, hStyle ? *hStyle : skin.horizontalBar).y;
        const float barWidth = Gui::NaturalSize({}, vStyle ? *vStyle : skin.verticalBar).x;
        contentRect.width = position.width - barWidth;
        const Kiln::Vector2 view =
            position.Size() - Kiln::Vector2{useVertical ? barWidth : 0, useHorizontal ? barHeight : 0};
        if (useHorizontal) {
            scrollPosition.x = Gui::ScrollBar(Gui::Axis::Horizontal, {0, view.y, view.x, barHeight}, scrollPosition.x,
                                              view.x, contentRect.width);
        }
        if (useVertical) {
            scrollPosition.y = Gui::ScrollBar(Gui::Axis::Vertical, {view.x, 0, barWidth, view.y}, scrollPosition.y,
                                              view.y, contentRect.height);
        }
    }
    // Scrolling moves the content the opposite way: at a position of 40 its top lies 40 above the
    // view's.
    contentRect.x = -scrollPosition.x;
    contentRect.y = -scrollPosition.y;
    Gui::BeginClip(contentRect);
    return scrollPosition;
}

void EndScrollView() {
    Gui::EndClip();
    Gui::EndClip();
}

}  // namespace TarvanicStudios::Features::IMGUISupport::IMGUISupportFunctions
