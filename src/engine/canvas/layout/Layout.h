#pragma once

#include "engine/canvas/RectTransform.h"

namespace Kiln {

/// The room that something asks for along one axis. A negative value states no wish.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its weight in the sharing of spare room.
    float flexible = -1;
};

/// A component that tells layout groups and fitters how large its object would like to be.
class LayoutSource {
public:
    /// The input pass: children have had theirs, and for the vertical axis all widths are final.
    virtual void CalculateLayoutInput(Axis /*axis*/) {}
    virtual LayoutSizes Sizes(Axis axis) const = 0;
    /// Of several sources on one object the highest priority counts, and among equals the largest wish.
    virtual int LayoutPriority() const { return 0; }
    virtual bool IgnoresLayout() const { return false; }

protected:
    ~LayoutSource() = default;
};

/// A component that sizes its own object or places its children.
class LayoutController {
public:
    /// The set pass: parents have had theirs. Those that size their own object come before those that do not.
    virtual void SetLayout(Axis axis) = 0;
    virtual bool ControlsChildren() const { return false; }
    /// When all four passes are over.
    virtual void LayoutComplete() {}

protected:
    ~LayoutController() = default;
};

/// Layout runs before drawing, in a frame in which something was marked: horizontal input, horizontal set, vertical
/// input, vertical set.
namespace Layout {

/// Setters do this. Call it after changing a public field of a component that is already awake.
void MarkDirty();
/// Lays out all canvases now, if anything was marked.
void ForceUpdate();
/// Lays them all out now, marked or not, as a new size of the screen does.
void RebuildAll();
/// Lays out one subtree now.
void Rebuild(RectTransform& root);

/// What the object's sources ask for together; nothing is negative, and the preferred size is at least the minimum.
LayoutSizes SizesOf(const RectTransform& rect, Axis axis);

}  // namespace Layout

/// States an object's layout sizes, over those of its other components.
class LayoutElement : public CanvasBehaviour, public LayoutSource {
public:
    LayoutSizes Sizes(Axis axis) const override;
    int LayoutPriority() const override { return 1; }
    bool IgnoresLayout() const override { return m_IgnoreLayout; }

    /// Negative components state no wish.
    Vector2 m_MinSize{-1};
    Vector2 m_PreferredSize{-1};
    Vector2 m_Flexible{-1};
    /// Keeps the parent's layout group from placing the object.
    bool m_IgnoreLayout = false;
};

}  // namespace Kiln
