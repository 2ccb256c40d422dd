/*
 * Draws and edits texts that can hold the focus. TextField and TextArea both go through
 * TextControl, which places the control, takes the press, and then paints, moves the selection or
 * edits according to the pass. The one Focus in the context carries the selection and the last
 * known text length from pass to pass. FocusOf has to run before the selection is used, as it
 * brings the selection in line with the text.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/imgui/Context.h"
#include "engine/imgui/Controls.h"
#include "engine/text/TextLayout.h"

namespace Kiln::Gui {
namespace {

/// The focus, if this control has it, within a text that its owner may have changed.
Focus* FocusOf(int control, const std::string& text) {
    Context& context = Context::Get();
    if (context.pass == Pass::Layout || !context.focus) return nullptr;
    Focus& focus = *context.focus;
    if (focus.control != ControlId{context.Surface(), control}) return nullptr;
    // If an owner empties a text of 5 characters, the caret moves to 0 instead of pointing past
    // the end. A replacement of equal length leaves the selection where it was.
    if (std::exchange(focus.length, text.size()) != text.size()) focus.selection.MoveTo(text.size());
    return &focus;
}

/// Where the text starts. A line that is too long slides to keep the caret in view.
Vector2 TextCorner(const Rect& inner, const TextRun& run, const Style& style, const Focus* focus) {
    if (run.wrapWidth > 0) return inner.Min();
    const Vector2 spare = inner.Size() - TextMetrics::Size(run);
    float x = style.align == Align::Center ? std::max(spare.x / 2, 0.0F) : 0;
    // With a width of 100 and the caret at 130 the text starts at -30, which puts the caret at the
    // right edge. With the caret at 40 the limit is 60 and changes nothing.
    if (focus) x = std::min(x, inner.width - TextMetrics::Shape(run)->CaretAt(focus->selection.caret).x);
    return inner.Min() + Vector2{x, spare.y / 2};
}

void PaintSelection(Vector2 corner, const TextRun& run, const TextSelection& selection, Color caretColor) {
    const std::shared_ptr<const TextLayout> layout = TextMetrics::Shape(run);
    const auto paint = [corner](const Rect& rect, Color color) {
        // The least width of one pixel keeps a very narrow rectangle, such as a caret, visible.
        Context::Get().PaintBox({corner.x + rect.x, corner.y + rect.y, std::max(rect.width, 1.0F), rect.height}, color);
    };
    for (const Rect& rect : layout->Highlight(selection.Begin(), selection.End())) paint(rect, CurrentSkin().selection);
    paint(layout->CaretAt(selection.caret), caretColor);
}

void TextControl(std::string& text, const Place& place, const Style& style, const TextRules& rules,
                 std::string_view name) {
    Context& context = Context::Get();
    const Rect area = context.Locate(place, text, style);
    const Rect inner = Shrunk(area, style.padding);
    const int control = context.NextControl();
    const bool wasPressed = context.TakePress(control, area);
    if (wasPressed) context.focus = {.control = {context.Surface(), control}, .name{name}, .length = text.size()};
    Focus* focus = FocusOf(control, text);
    // Past this line the focus can be null only while painting. A focused control is painted even
    // when out of view, which keeps its paintedFrame current.
    if (!focus && (context.pass != Pass::Paint || context.Visible(area).IsEmpty())) return;

    TextRun run = RunOf(text, style);
    run.rich = false;
    // At least 1, because a width of 0 would mean no wrapping.
    if (style.wordWrap) run.wrapWidth = std::max(inner.width, 1.0F);
    const Vector2 corner = TextCorner(inner, run, style, focus);

    if (context.pass == Pass::Paint) {
        const Look& look = focus ? style.on : style.normal;
        context.PaintBackground(area, style, look);
        context.PushClip(Shrunk(area, Insets::All(1)), {});
        if (focus) PaintSelection(corner, run, focus->selection, look.text);
        context.PaintText(corner, run, look.text);
        context.PopClip();
        if (focus) focus->paintedFrame = Time::FrameCount();
    } else if (wasPressed || (context.pass == Pass::PointerDrag && context.Holds(control))) {
        // A press starts a new selection; a drag extends the one there is.
        focus->selection.MoveTo(TextMetrics::Shape(run)->IndexAt(Pointer() - corner), !wasPressed);
        UseEvent();
    } else if (context.pass == Pass::Text || context.pass == Pass::KeyDown) {
        if (TextEditor{text, focus->selection, rules}.Apply(context.event)) UseEvent();
        // Records the control's own edit. Otherwise FocusOf would take it for a change by the
        // owner and send the caret to the end after each key typed mid-text.
        focus->length = text.size();
        // The run still has the text from before the edit, so merely moving the caret does not
        // count as a change.
        if (text != run.text) context.pen.changed = true;
    }
}

}  // namespace

void TextField(std::string& text, const Place& place, const FieldOptions& options) {
    TextControl(text, place, options.style ? *options.style : CurrentSkin().textField, {.maxLength = options.maxLength},
                options.name);
}

void TextArea(std::string_view text, const Place& place, const Style* style) {
    std::string copy(text);
    TextControl(copy, place, style ? *style : CurrentSkin().textArea, {.readOnly = true}, {});
}

// The view points into the current focus and must not be kept once that changes.
std::string_view FocusedName() {
    const std::optional<Focus>& focus = Context::Get().focus;
    return focus ? std::string_view{focus->name} : std::string_view{};
}

}  // namespace Kiln::Gui
