#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "engine/imgui/Layout.h"
#include "engine/imgui/TextMetrics.h"

namespace Kiln::Gui {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// The sizes that something can take along one axis.
struct Extent {
    float least = 0;
    float natural = 0;
    float most = 0;
};

struct LayoutNode {
    enum class Kind { Control, Space, Row, Column, Scroll };

    Kind kind = Kind::Control;
    Limits limits;
    Insets margin;
    Insets padding;
    /// Horizontal, then vertical. A group's are worked out from its children.
    std::array<Extent, 2> extent;
    /// The text of a control whose height depends on its width.
    std::optional<TextRun> wrapped;
    /// For a scroll view: the room that its bars take, and whether its content may be wider than the view.
    Vector2 barRoom{};
    bool scrollsSideways = false;

    std::vector<std::size_t> children;
    /// The children of a scroll view are placed from (0, 0), all others in their parent's coordinates.
    Rect rect;
    Vector2 contentSize{};
};

/// The rows, columns and controls of one drawer or window: recorded in a layout pass, solved, and then replayed.
class LayoutTree {
public:
    void BeginRecording();
    /// Finds every rectangle, as a column within `area`.
    void Solve(const Rect& area);
    void BeginReplay();
    bool IsRecording() const { return m_IsRecording; }

    /// Records the node, or moves on to the one recorded here. The result is an empty node while recording and when
    /// the recorded one is missing or of another kind.
    const LayoutNode& Add(LayoutNode node);
    /// Likewise for a group, whose children follow until `Close`.
    const LayoutNode& Open(LayoutNode group);
    void Close();

    bool IsInRow() const;
    const Rect& LastRect() const { return m_LastRect; }

private:
    struct Cursor {
        std::optional<std::size_t> group;
        std::size_t nextChild = 0;
    };

    std::optional<std::size_t> Step(LayoutNode node);
    const LayoutNode& Result(std::optional<std::size_t> index);

    void Measure(LayoutNode& node, int axis);
    Extent MeasureChildren(const LayoutNode& group, int axis) const;
    void InheritMargin(LayoutNode& group) const;
    std::vector<float> Gaps(const LayoutNode& group, int axis) const;
    void Arrange(LayoutNode& group, int axis);
    void ArrangeAlong(const LayoutNode& group, int axis, float start, float room);
    void ArrangeAcross(const LayoutNode& group, int axis, float start, float room);

    /// Parents come before their children.
    std::vector<LayoutNode> m_Nodes;
    std::vector<Cursor> m_Open;
    Rect m_LastRect;
    bool m_IsRecording = false;
};

}  // namespace Kiln::Gui
