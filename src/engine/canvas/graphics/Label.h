#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Painter.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/text/TextLayout.h"

namespace Kiln {

enum class VerticalAlign { Top, Middle, Bottom };

/// Rich text in a rectangle. What does not fit is drawn beyond it.
class Label : public Graphic, public LayoutSource {
public:
    explicit Label(std::string text = {});

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    /// With auto-sizing: the largest size between the limits at which the text fits the rectangle as it now is.
    float FontSize() const;
    void SetFontSize(float size);

    /// The size of the text at its font size (the largest one, with auto-sizing), wrapped at `width` unless that is 0.
    Vector2 PreferredSize(float width = 0) const;
    /// The text as it is shown, and its top left corner in local space.
    const TextLayout& Shown() const;
    Vector2 TextCorner() const;
    std::optional<std::string> LinkAt(Vector2 screenPosition) const;

    void Paint(Painter& painter, const Rect& area, const Color& color) override;
    LayoutSizes Sizes(Axis axis) const override;

    /// Rich text is on from the start.
    MeasuredValue<TextFormat> m_Format = TextFormat{.richText = true};
    PaintedValue<VerticalAlign> m_VerticalAlign = VerticalAlign::Middle;
    MeasuredValue<bool> m_Wrap = true;
    MeasuredValue<bool> m_AutoSize = false;
    PaintedValue<float> m_MinFontSize = 8;
    MeasuredValue<float> m_MaxFontSize = 72;

private:
    struct Shaped {
        float size;
        float width;
        std::shared_ptr<const TextLayout> layout;
    };

    void DropStaleShapes() const;
    const std::shared_ptr<const TextLayout>& Shape(float size, float width) const;
    float WrapWidth() const;
    float FindFittingSize(Vector2 room) const;

    std::string m_Text;
    /// The last few shapes, and the format that they were made with.
    mutable std::vector<Shaped> m_Shapes;
    mutable TextFormat m_ShapedFormat;
    /// The room and the size limits of the last fit, and its result.
    mutable std::optional<std::pair<Vector4, float>> m_Fit;
    PaintedText m_Painted;
};

}  // namespace Kiln
