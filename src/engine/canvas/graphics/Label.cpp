/*
 * Shapes rich text into layouts and keeps the last few, so that measuring, painting and finding
 * links share them. `Shape` finds or makes a layout by size and width, and `FontSize` supplies the
 * size, searching for it when auto-sizing is on. The caches are keyed by neither text nor format:
 * `SetText` clears them, and `DropStaleShapes` must run before they are read.
 */
#include "engine/canvas/graphics/Label.h"

#include <algorithm>

#include "engine/canvas/graphics/Painter.h"
#include "engine/core/Redraw.h"

namespace Kiln {
namespace {

/// One for the preferred width, one for the preferred height and one for what is shown.
constexpr std::size_t kKeptShapes = 3;
constexpr float kFitPrecision = 0.1F;

}  // namespace

Label::Label(std::string text) : m_Text(std::move(text)) {
    m_RaycastTarget = false;
}

void Label::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    m_Shapes.clear();
    m_Fit.reset();
    RequestRepaint();
    Layout::MarkDirty();
}

float Label::FontSize() const {
    if (!m_AutoSize) return m_Format->size;
    DropStaleShapes();
    const Vector4 key{Frame().Size(), m_MinFontSize, m_MaxFontSize};
    if (!m_Fit || m_Fit->first != key) m_Fit = {key, FindFittingSize(key)};
    return m_Fit->second;
}

void Label::SetFontSize(float size) {
    if (m_Format->size == size) return;
    m_Format.Modify([size](TextFormat& format) { format.size = size; });
}

Vector2 Label::PreferredSize(float width) const {
    // The fitted size depends on the rectangle, which layout may derive from this result, so
    // auto-sizing measures at the largest size instead.
    return Shape(m_AutoSize ? m_MaxFontSize.Get() : m_Format->size, m_Wrap ? width : 0)->Size();
}

const TextLayout& Label::Shown() const {
    return *Shape(FontSize(), WrapWidth());
}

Vector2 Label::TextCorner() const {
    const Rect area = Frame().LocalRect();
    // Alignment counts in halves of the spare room: 60 spare units put middle text 30 below the
    // top. Negative room makes the text overhang.
    const Vector2 spare = area.Size() - Shown().Size();
    // Wrapped lines are aligned within the rectangle already.
    return {area.x + (m_Wrap ? 0 : spare.x * static_cast<float>(m_Format->align) / 2),
            area.YMax() - spare.y * static_cast<float>(m_VerticalAlign.Get()) / 2};
}

std::optional<std::string> Label::LinkAt(Vector2 screenPosition) const {
    const Vector2 offset = Frame().FromScreen(screenPosition) - TextCorner();
    // Local y goes up, but the layout counts down from its top.
    return Shown().LinkAt({offset.x, -offset.y});
}

void Label::Paint(Painter& painter, const Rect& /*area*/, const Color& color) {
    if (m_Text.empty()) return;
    const Vector2 corner = TextCorner();
    // Passing the shared layout lets the painter recognise unchanged text by its pointer.
    painter.DrawText(Shape(FontSize(), WrapWidth()), corner, color, m_Painted);
}

LayoutSizes Label::Sizes(Axis axis) const {
    return {0, std::ceil(axis == Axis::Horizontal ? PreferredSize().x : PreferredSize(WrapWidth()).y), -1};
}

void Label::DropStaleShapes() const {
    if (m_ShapedFormat == m_Format) return;
    m_ShapedFormat = m_Format;
    m_Shapes.clear();
    m_Fit.reset();
}

// The reference points into `m_Shapes`, so the next call may invalidate it. The oldest entry makes
// room, even if it was used recently.
const std::shared_ptr<const TextLayout>& Label::Shape(float size, float width) const {
    DropStaleShapes();
    const auto found = std::ranges::find_if(
        m_Shapes, [&](const Shaped& shaped) { return shaped.size == size && shaped.width == width; });
    if (found != m_Shapes.end()) return found->layout;
    if (m_Shapes.size() == kKeptShapes) m_Shapes.erase(m_Shapes.begin());
    TextFormat format = m_Format;
    format.size = size;
    m_Shapes.push_back({size, width, std::make_shared<TextLayout>(m_Text, format, width)});
    return m_Shapes.back().layout;
}

float Label::WrapWidth() const {
    // 0 would turn wrapping off, so an empty rectangle counts as 1 wide.
    return m_Wrap ? std::max(Frame().Size().x, 1.0F) : 0;
}

float Label::FindFittingSize(Vector2 room) const {
    TextFormat format = m_Format;
    const auto fits = [&](float size) {
        format.size = size;
        const TextLayout trial{m_Text, format, WrapWidth()};
        return !trial.HasBrokenWord() && trial.Size().x <= room.x + kFitPrecision &&
               trial.Size().y <= room.y + kFitPrecision;
    };
    if (fits(m_MaxFontSize)) return m_MaxFontSize;
    // `high` never fits, and `low` fits once it has moved; if nothing fits, the minimum is
    // returned. From 8 to 72 this takes 10 halvings.
    float low = m_MinFontSize;
    for (float high = m_MaxFontSize; high - low > kFitPrecision;) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace Kiln
