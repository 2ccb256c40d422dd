/*
 * Turns the controls' local rectangles into screen space, hands presses to controls and collects
 * what is to be painted. `BeginSurface` comes before a surface's controls: it sets the tree, the
 * pen and the bottom frame, and restarts the numbering by which a press finds its control again.
 * Clips stack on top of that frame, and the last one decides both what is visible and what the
 * pointer can touch. The paint pass also records which areas block the pointer, and later passes
 * use that record to find the surface under it.
 */
#include "engine/imgui/Context.h"

#include "engine/core/Static.h"

namespace Kiln::Gui {
namespace {

constexpr float kDisabledAlpha = 0.4F;
/// In font sizes.
constexpr float kLeadWidth = 1.5F;
constexpr float kIconSize = 1.15F;

Static<Context> s_Context;

Rect Grown(const Rect& area, const Insets& insets) {
    return Shrunk(area, {-insets.left, -insets.right, -insets.top, -insets.bottom});
}

LayoutNode Describe(const Content& content, const Style& style) {
    const Vector2 size = NaturalSize(content, style);
    LayoutNode node{.margin = style.margin, .padding = style.padding};
    node.extent = {Extent{0, size.x, style.stretch ? kUnbounded : size.x}, Extent{size.y, size.y, size.y}};
    if (style.fixedWidth > 0) node.extent[0] = {size.x, size.x, size.x};
    if (style.wordWrap && style.fixedHeight <= 0) {
        node.wrapped = RunOf(content.text, style);
        // The lead counts as padding here because `PaintContent` moves the text by the same
        // amount, so wrapping is measured at the width that is left for the text.
        node.padding.left += LeadOf(content, style);
    }
    return node;
}

}  // namespace

TextRun RunOf(std::string_view text, const Style& style) {
    return {std::string(text), CurrentSkin().font, static_cast<float>(std::max(style.fontSize, 1)), style.richText};
}

float LeadOf(const Content& content, const Style& style) {
    return style.checkBox || !content.icon.empty() ? std::round(kLeadWidth * static_cast<float>(style.fontSize)) : 0;
}

Rect Shrunk(const Rect& area, const Insets& insets) {
    return {area.x + insets.left, area.y + insets.top, area.width - insets.Total().x, area.height - insets.Total().y};
}

Context& Context::Get() {
    return *s_Context;
}

void Context::BeginSurface(const SurfaceId& id, LayoutTree& tree, const Rect& area, const Pen& startPen) {
    m_Surface = id;
    m_Tree = &tree;
    // Drops any clip left from the surface before and puts down the bottom frame, which the
    // conversions rely on.
    m_Frames.assign(1, {area.Min(), area});
    m_ControlCount = 0;
    pen = startPen;
    if (pass == Pass::Layout) {
        tree.BeginRecording();
    } else {
        tree.BeginReplay();
    }
}

void Context::PushClip(const Rect& area, Vector2 origin) {
    // Both values are worked out through the outer frame before the new one is added. With an
    // outer origin of 10 and a scale of 2, a local origin of 5 lands at 20. The clip is cut by the
    // outer one, so nesting can only narrow it.
    m_Frames.push_back({glm::round(ToScreen({origin.x, origin.y}).Min()), Visible(area)});
}

void Context::PopClip() {
    // The bottom frame stays even if there is a pop too many, since `ToScreen` and `Visible` read
    // the last frame without a check.
    if (m_Frames.size() > 1) m_Frames.pop_back();
}

Rect Context::ToScreen(const Rect& area) const {
    const Vector2 origin = m_Frames.back().origin;
    return Rect::FromMinMax(origin + area.Min() * pen.scale, origin + area.Max() * pen.scale);
}

Rect Context::Locate(const Place& place, const Content& content, const Style& style) {
    return Locate(place, [&] { return Describe(content, style); });
}

bool Context::TakePress(int control, const Rect& area) {
    // Comes before the tests because it works in the paint pass, where they return early. One call
    // thus serves both passes.
    Block(area);
    if (pass != Pass::PointerDown || !pen.enabled || !press || !IsPointerIn(area)) return false;
    press->holder = {m_Surface, control};
    UseEvent();
    return true;
}

const Look& Context::LookOf(const Style& style, int control, const Rect& area) const {
    if (!pen.enabled || !IsPointerIn(area)) return style.normal;
    if (Holds(control)) return style.pressed;
    // While a press is under way no control lights up as hovered, and the holder looks pressed
    // only while the pointer is over it. The surface test keeps a control from lighting up beneath
    // another surface.
    return !press && m_Hovered == m_Surface ? style.hover : style.normal;
}

std::optional<SurfaceId> Context::SurfaceAt(Vector2 point) const {
    // Blockers are added in the order of painting, so the search from the back meets the frontmost
    // first.
    for (auto blocker = m_Blockers.rbegin(); blocker != m_Blockers.rend(); ++blocker) {
        if (blocker->area.Contains(point)) return blocker->surface;
    }
    return std::nullopt;
}

void Context::Block(const Rect& area) {
    if (pass != Pass::Paint) return;
    if (const Rect visible = Visible(area); !visible.IsEmpty()) m_Blockers.push_back({m_Surface, visible});
}

void Context::BeginPainting(bool canHover) {
    // Must come before the clearing: it searches the areas that the previous paint pass recorded.
    m_Hovered = canHover ? SurfaceAt(pointer) : std::nullopt;
    m_Blockers.clear();
    painted.clear();
}

void Context::Emit(const Rect& area, Color color, decltype(PaintedItem::shape) shape) {
    color = color * pen.tint;
    if (!pen.enabled) color.a *= kDisabledAlpha;
    if (pass != Pass::Paint || color.a <= 0 || Visible(area).IsEmpty()) return;
    painted.push_back({ToScreen(area), m_Frames.back().clip, color, std::move(shape)});
}

void Context::PaintBox(const Rect& area, Color color, const PaintedBox& box) {
    // Half the shorter side is the limit: a radius of 10 in a box of 100 by 12 becomes 6. The
    // scale is applied afterwards, because `area` is still in local units.
    const float radius = std::min({box.radius, area.width / 2, area.height / 2});
    Emit(area, color * pen.fillTint, PaintedBox{radius * pen.scale, box.outlineWidth * pen.scale});
}

void Context::PaintBackground(const Rect& area, const Style& style, const Look& look) {
    const float radius = style.rounding * static_cast<float>(style.fontSize);
    PaintBox(Grown(area, style.overflow), look.fill, {radius});
    PaintBox(Grown(area, style.overflow), style.outline, {radius, 1});
}

void Context::PaintText(Vector2 corner, TextRun run, Color color) {
    if (pass != Pass::Paint || run.text.empty()) return;
    const Vector2 size = TextMetrics::Size(run);
    // Measured before the run is scaled, since `Emit` scales the area itself. A wrapped text keeps
    // its full wrap width even if its lines are shorter.
    const Rect area{corner.x, corner.y, std::max(size.x, run.wrapWidth), size.y};
    run.size *= pen.scale;
    run.wrapWidth *= pen.scale;
    Emit(area, color * pen.textTint, PaintedText{std::move(run)});
}

void Context::PaintIcon(const Rect& area, std::string_view name, Color color) {
    Emit(area, color * pen.textTint, PaintedIcon{std::string(name)});
}

void Context::PaintContent(const Rect& area, const Content& content, const Style& style, Color color) {
    if (pass != Pass::Paint || Visible(area).IsEmpty()) return;
    const Rect padded = Shrunk(area, style.padding);
    if (!content.icon.empty()) {
        const float side = kIconSize * static_cast<float>(style.fontSize);
        PaintIcon({padded.x, padded.Center().y - side / 2, side, side}, content.icon, color);
    }

    const Rect inner = Shrunk(padded, {.left = LeadOf(content, style)});
    TextRun run = RunOf(content.text, style);
    Vector2 corner = inner.Min();
    if (style.wordWrap) {
        run.wrapWidth = std::max(inner.width, 1.0F);
        run.align = style.align;
    } else {
        // A text that is too long may use the padding, and keeps its beginning in view.
        const Vector2 spare = inner.Size() - TextMetrics::Size(run);
        const float share = style.align == Align::Left ? 0 : style.align == Align::Center ? 0.5F : 1;
        // With 6 of left padding, a centred text that is 8 too wide moves by -4, but one that is
        // 20 too wide by -6 instead of -10.
        corner += Vector2{std::max(spare.x * share, -style.padding.left), spare.y / 2};
    }
    // The clip is the whole area, not the padded part, so that a long text can run into the
    // padding. The zero origin leaves `corner` valid, apart from rounding to whole pixels.
    PushClip(area, {});
    PaintText(corner, std::move(run), color);
    PopClip();
}

}  // namespace Kiln::Gui
