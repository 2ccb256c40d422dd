/*
 * Records the controls and groups of one surface as nodes, and computes a rectangle for each.
 * `Solve` works on one axis at a time: sizes are measured from the children up to the root, then
 * rectangles are handed from the root down. Nodes lie in one vector, parents ahead of their
 * children, and refer to each other by index. A replay walks the same nodes in the recorded order,
 * so a caller gets its rectangle by making the same calls again. Recording, solving and replaying
 * must follow in this order.
 */
#include "engine/imgui/LayoutTree.h"

#include <algorithm>
#include <numeric>

namespace Kiln::Gui {
namespace {

using Kind = LayoutNode::Kind;

constexpr int kX = 0;
constexpr int kY = 1;

bool IsGroup(const LayoutNode& node) {
    return node.kind != Kind::Control && node.kind != Kind::Space;
}
int MainAxis(const LayoutNode& group) {
    return group.kind == Kind::Row ? kX : kY;
}
float Before(const Insets& insets, int axis) {
    return axis == kX ? insets.left : insets.top;
}
float After(const Insets& insets, int axis) {
    return axis == kX ? insets.right : insets.bottom;
}

/// Both edges go to whole pixels, so that neighbours neither overlap nor part.
void SetSpan(Rect& rect, int axis, float start, float size) {
    (axis == kX ? rect.x : rect.y) = std::round(start);
    (axis == kX ? rect.width : rect.height) = std::round(start + size) - std::round(start);
}

// A control takes a maximum as the size to grow to: with 200 it may reach 200 even if its own
// bound was 80, while a group is only capped. The minimum comes last and so wins: at least 300 and
// at most 200 gives 300.
void ApplyLimits(LayoutNode& node, int axis) {
    Extent& extent = node.extent[axis];
    if (const auto most = axis == kX ? node.limits.maxWidth : node.limits.maxHeight) {
        const float limit = std::max(*most, 0.0F);
        extent = {std::min(extent.least, limit), std::min(extent.natural, limit),
                  IsGroup(node) ? std::min(extent.most, limit) : limit};
    }
    if (const auto least = axis == kX ? node.limits.minWidth : node.limits.minHeight) {
        extent = {std::max(extent.least, *least), std::max(extent.natural, *least), std::max(extent.most, *least)};
    }
}

/// Shares `room`: short of the natural sizes all give way in proportion, beyond them all grow alike while they can.
std::vector<float> Share(const std::vector<Extent>& extents, float room) {
    float least = 0;
    float natural = 0;
    for (const Extent& extent : extents) {
        least += extent.least;
        natural += extent.natural;
    }
    std::vector<float> sizes;
    for (const Extent& extent : extents) {
        // Sums of 30 least and 70 natural in a room of 50 are halfway, so an extent from 10 to 30
        // gets 20.
        sizes.push_back(Lerp(extent.least, extent.natural, InverseLerp(least, natural, room)));
    }

    std::vector<std::size_t> order(extents.size());
    std::iota(order.begin(), order.end(), 0);
    // Whoever can grow least is served first and leaves the rest of its share to the others: 90
    // spare over growths of 10, 50 and 100 gives 10, 40 and 40.
    std::ranges::sort(order, {}, [&](std::size_t i) { return extents[i].most - extents[i].natural; });
    float spare = std::max(room - natural, 0.0F);
    for (std::size_t served = 0; const std::size_t i : order) {
        const float fairShare = spare / static_cast<float>(order.size() - served++);
        const float growth = std::min(fairShare, extents[i].most - extents[i].natural);
        sizes[i] += growth;
        spare -= growth;
    }
    return sizes;
}

}  // namespace

void LayoutTree::BeginRecording() {
    m_Nodes.assign(1, {.kind = Kind::Column});
    BeginReplay();
    // Set after `BeginReplay`, which clears it.
    m_IsRecording = true;
}

void LayoutTree::BeginReplay() {
    // A tree that was never recorded has no root, and then no step finds a node.
    m_Open.assign(1, {m_Nodes.empty() ? std::nullopt : std::optional<std::size_t>{0}});
    m_LastRect = {};
    m_IsRecording = false;
}

std::optional<std::size_t> LayoutTree::Step(LayoutNode node) {
    Cursor& cursor = m_Open.back();
    if (!cursor.group) return std::nullopt;
    if (m_IsRecording) {
        m_Nodes[*cursor.group].children.push_back(m_Nodes.size());
        m_Nodes.push_back(std::move(node));
        return m_Nodes.size() - 1;
    }
    const std::vector<std::size_t>& siblings = m_Nodes[*cursor.group].children;
    if (cursor.nextChild >= siblings.size()) return std::nullopt;
    // The cursor moves on even if the kind differs, so a child swapped for another kind loses its
    // own result but leaves its later siblings matched.
    const std::size_t index = siblings[cursor.nextChild++];
    return m_Nodes[index].kind == node.kind ? std::optional{index} : std::nullopt;
}

const LayoutNode& LayoutTree::Result(std::optional<std::size_t> index) {
    static const LayoutNode kMissing;
    const LayoutNode& node = index && !m_IsRecording ? m_Nodes[*index] : kMissing;
    m_LastRect = node.rect;
    return node;
}

const LayoutNode& LayoutTree::Add(LayoutNode node) {
    return Result(Step(std::move(node)));
}

const LayoutNode& LayoutTree::Open(LayoutNode group) {
    // A group without a match is opened too, so that its children find nothing and its `Close`
    // still has a partner.
    m_Open.push_back({Step(std::move(group))});
    return Result(m_Open.back().group);
}

void LayoutTree::Close() {
    // The root stays open, so an extra `Close` does nothing.
    if (m_Open.size() <= 1) return;
    // Makes the last rectangle that of the group, not of its last child.
    Result(m_Open.back().group);
    m_Open.pop_back();
}

bool LayoutTree::IsInRow() const {
    return m_Open.back().group && m_Nodes[*m_Open.back().group].kind == Kind::Row;
}

void LayoutTree::Solve(const Rect& area) {
    // Widths come first, because wrapped text finds its height from them.
    for (const int axis : {kX, kY}) {
        // Backwards, children come before the group that sums them up.
        for (auto node = m_Nodes.rbegin(); node != m_Nodes.rend(); ++node) Measure(*node, axis);
        m_Nodes.front().rect = area;
        // Forwards, each group has its own rectangle before it places its children.
        for (LayoutNode& node : m_Nodes) {
            if (IsGroup(node)) Arrange(node, axis);
        }
    }
}

void LayoutTree::Measure(LayoutNode& node, int axis) {
    Extent& extent = node.extent[axis];
    const float padding = node.padding.Total()[axis];
    if (IsGroup(node)) {
        if (axis == kX) InheritMargin(node);
        const Extent inner = MeasureChildren(node, axis);
        const float frame = padding + node.barRoom[axis];
        extent = {inner.least + frame, inner.natural + frame, inner.most + frame};
        // The view can shrink to its frame, since its content scrolls; it grows without bound in
        // width, yet not beyond its natural height.
        if (node.kind == Kind::Scroll) extent = {frame, extent.natural, axis == kX ? kUnbounded : extent.natural};
    } else if (node.wrapped && axis == kY) {
        // The width is already arranged at this point: 120 less a padding of 20 wraps the text at
        // 100.
        node.wrapped->wrapWidth = std::max(node.rect.width - node.padding.Total().x, 1.0F);
        const float height = TextMetrics::Size(*node.wrapped).y + padding;
        extent = {height, height, height};
    }
    ApplyLimits(node, axis);
}

Extent LayoutTree::MeasureChildren(const LayoutNode& group, int axis) const {
    Extent total;
    const bool isAlong = axis == MainAxis(group);
    if (isAlong) {
        const std::vector<float> gaps = Gaps(group, axis);
        const float sum = std::accumulate(gaps.begin(), gaps.end(), 0.0F);
        total = {sum, sum, sum};
    }
    // Children of 50 and 70 with a gap of 4 measure 124 along the group, but 70 across it.
    const auto combine = [isAlong](float a, float b) { return isAlong ? a + b : std::max(a, b); };
    for (const std::size_t child : group.children) {
        const Extent& extent = m_Nodes[child].extent[axis];
        total = {combine(total.least, extent.least), combine(total.natural, extent.natural),
                 combine(total.most, extent.most)};
    }
    return total;
}

/// Margins act only between neighbours, so a group passes on those of the controls at its edges.
void LayoutTree::InheritMargin(LayoutNode& group) const {
    if (group.kind == Kind::Scroll) return;
    for (const std::size_t child : group.children) {
        const Insets& margin = m_Nodes[child].margin;
        const bool isRow = group.kind == Kind::Row;
        const bool isFirst = child == group.children.front();
        const bool isLast = child == group.children.back();
        // In a row, only the first child touches the left edge, but all of them touch the top.
        if (!isRow || isFirst) group.margin.left = std::max(group.margin.left, margin.left);
        if (!isRow || isLast) group.margin.right = std::max(group.margin.right, margin.right);
        if (isRow || isFirst) group.margin.top = std::max(group.margin.top, margin.top);
        if (isRow || isLast) group.margin.bottom = std::max(group.margin.bottom, margin.bottom);
    }
}

/// The gap in front of each child. Spaces add to a margin and do not interrupt it.
std::vector<float> LayoutTree::Gaps(const LayoutNode& group, int axis) const {
    std::vector<float> gaps;
    const LayoutNode* previous = nullptr;
    for (const std::size_t index : group.children) {
        const LayoutNode& child = m_Nodes[index];
        const bool isSpace = child.kind == Kind::Space;
        // Margins of 4 and 6 share a gap of 6. With a space of 10 between them the distance is 16,
        // because the space itself gets no gap.
        gaps.push_back(previous && !isSpace ? std::max(After(previous->margin, axis), Before(child.margin, axis)) : 0);
        if (!isSpace) previous = &child;
    }
    return gaps;
}

void LayoutTree::Arrange(LayoutNode& group, int axis) {
    float start = group.rect.Min()[axis] + Before(group.padding, axis);
    float room = group.rect.Size()[axis] - group.padding.Total()[axis] - group.barRoom[axis];
    if (group.kind == Kind::Scroll) {
        start = 0;
        // A view 100 high whose children need at least 250 arranges them in 250, and that becomes
        // the content size.
        if (axis == kY || group.scrollsSideways) room = std::max(room, MeasureChildren(group, axis).least);
        group.contentSize[axis] = room;
    }
    if (axis == MainAxis(group)) {
        ArrangeAlong(group, axis, start, room);
    } else {
        ArrangeAcross(group, axis, start, room);
    }
}

void LayoutTree::ArrangeAlong(const LayoutNode& group, int axis, float start, float room) {
    const std::vector<float> gaps = Gaps(group, axis);
    std::vector<Extent> extents;
    for (const std::size_t child : group.children) extents.push_back(m_Nodes[child].extent[axis]);
    // Gaps are never squeezed; only what they leave is shared.
    const std::vector<float> sizes = Share(extents, room - std::accumulate(gaps.begin(), gaps.end(), 0.0F));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        start += gaps[i];
        SetSpan(m_Nodes[group.children[i]].rect, axis, start, sizes[i]);
        start += sizes[i];
    }
}

void LayoutTree::ArrangeAcross(const LayoutNode& group, int axis, float start, float room) {
    const auto sizeOf = [&](const LayoutNode& node) {
        return Clamp(room, node.extent[axis].least, node.extent[axis].most);
    };
    // The one-line controls of a row are centred on each other; whatever is taller hangs from the top.
    float line = 0;
    for (const std::size_t index : group.children) {
        const LayoutNode& child = m_Nodes[index];
        // Stays 0 in a column, so nothing is shifted there.
        if (axis == kY && !IsGroup(child) && !child.wrapped) line = std::max(line, sizeOf(child));
    }
    for (const std::size_t index : group.children) {
        LayoutNode& child = m_Nodes[index];
        const float size = sizeOf(child);
        // With a line of 30, a label 20 high starts 5 lower, while a group 40 high starts at the
        // top.
        SetSpan(child.rect, axis, start + std::max(line - size, 0.0F) / 2, size);
    }
}

}  // namespace Kiln::Gui
