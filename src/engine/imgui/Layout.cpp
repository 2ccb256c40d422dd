/*
 * Passes groups and spaces to the layout tree of the running surface, which records them in a
 * layout pass and hands back their solved rectangles in later ones.
 */
#include "engine/imgui/Layout.h"

#include "engine/imgui/Context.h"

namespace Kiln::Gui {
namespace {

void BeginGroup(LayoutNode::Kind kind, const Limits& limits, const Style* background) {
    LayoutNode group{.kind = kind, .limits = limits};
    if (background) {
        group.margin = background->margin;
        group.padding = background->padding;
    }
    const Rect area = Context::Get().Tree().Open(std::move(group)).rect;
    if (background) Box({}, area, background);
}

void AddSpace(const Extent& extent) {
    LayoutTree& tree = Context::Get().Tree();
    LayoutNode space{.kind = LayoutNode::Kind::Space};
    // Set along the group alone, so a space in a row adds width but no height.
    space.extent[tree.IsInRow() ? 0 : 1] = extent;
    tree.Add(std::move(space));
}

}  // namespace

void BeginRow(const Limits& limits, const Style* background) {
    BeginGroup(LayoutNode::Kind::Row, limits, background);
}

void BeginColumn(const Limits& limits, const Style* background) {
    BeginGroup(LayoutNode::Kind::Column, limits, background);
}

void EndGroup() {
    Context::Get().Tree().Close();
}

void Space(float size) {
    AddSpace({size, size, size});
}

void FlexibleSpace() {
    // Naturally nothing, but without an upper bound, so it takes up room the others leave.
    AddSpace({0, 0, kUnbounded});
}

Rect LastRect() {
    return Context::Get().Tree().LastRect();
}

}  // namespace Kiln::Gui
