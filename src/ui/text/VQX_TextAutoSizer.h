#pragma once

#include <limits>
#include <string>

#include "engine/canvas/graphics/Label.h"

namespace TarvanicStudios::UI::Layout {

/// Sizes its rectangle to a label's text, within limits.
class VQX_TextAutoSizer : public Kiln::CanvasBehaviour {
public:
    enum class Mode { None, Horizontal, Vertical, Both };

    /// The limits of the text. On an axis that it does not control, both are the room that the rectangle has.
    virtual float MinX() const { return Limit(Kiln::Axis::Horizontal, minSize); }
    virtual float MinY() const { return Limit(Kiln::Axis::Vertical, minSize); }
    virtual float MaxX() const { return Limit(Kiln::Axis::Horizontal, maxSize); }
    virtual float MaxY() const { return Limit(Kiln::Axis::Vertical, maxSize); }
    /// Has the next frame size it even though neither the text nor the rectangle has changed.
    virtual void Refresh() { forceRefresh = true; }

    Kiln::Ref<Kiln::Label> text;
    Kiln::Vector2 padding{};
    Kiln::Vector2 maxSize{1000, std::numeric_limits<float>::infinity()};
    Kiln::Vector2 minSize{};
    Mode controlAxes = Mode::Both;

private:
    void OnUpdate() override;

    bool Controls(Kiln::Axis axis) const;
    float Limit(Kiln::Axis axis, Kiln::Vector2 limits) const;

    std::string lastText;
    Kiln::Vector2 lastSize{};
    bool forceRefresh = false;
};

}  // namespace TarvanicStudios::UI::Layout
