#include <algorithm>

#include "engine/core/Time.h"
#include "engine/imgui/Context.h"
#include "engine/imgui/Controls.h"
#include "engine/platform/Platform.h"

namespace Kiln::Gui {
namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

std::size_t StepBack(std::string_view text, std::size_t index) {
    while (index > 0 && IsContinuation(text[--index])) {
    }
    return index;
}

std::size_t StepOn(std::string_view text, std::size_t index) {
    while (index < text.size() && ++index < text.size() && IsContinuation(text[index])) {
    }
    return index;
}

/// Applies the keyboard to a text and its selection.
class Editor {
public:
    /// A `maxLength` of nothing makes the text read-only, and 0 sets no limit.
    Editor(std::string& text, Focus& focus, std::optional<int> maxLength)
        : m_Text(text), m_Focus(focus), m_MaxLength(maxLength) {}

    void Replace(std::string insertion) {
        if (!m_MaxLength) return;
        std::erase_if(insertion, [](unsigned char byte) { return byte < ' '; });
        const std::size_t begin = Begin();
        m_Text.erase(begin, End() - begin);
        if (*m_MaxLength > 0) {
            std::size_t kept = 0;
            auto length = std::ranges::count_if(m_Text, std::not_fn(IsContinuation));
            while (length++ < *m_MaxLength) kept = StepOn(insertion, kept);
            insertion.resize(kept);
        }
        m_Text.insert(begin, insertion);
        MoveTo(begin + insertion.size(), false);
    }

    /// Returns whether the key means something here.
    bool Press(Key key, const Modifiers& modifiers) {
        if (modifiers.control) return Shortcut(key);
        const bool collapses = !modifiers.shift && Begin() != End();
        switch (key) {
            case Key::Left: MoveTo(collapses ? Begin() : StepBack(m_Text, m_Focus.caret), modifiers.shift); break;
            case Key::Right: MoveTo(collapses ? End() : StepOn(m_Text, m_Focus.caret), modifiers.shift); break;
            case Key::Home: MoveTo(0, modifiers.shift); break;
            case Key::End: MoveTo(m_Text.size(), modifiers.shift); break;
            case Key::Backspace: EraseTowards(StepBack(m_Text, m_Focus.caret)); break;
            case Key::Delete: EraseTowards(StepOn(m_Text, m_Focus.caret)); break;
            default: return false;
        }
        return true;
    }

private:
    std::size_t Begin() const { return std::min(m_Focus.caret, m_Focus.anchor); }
    std::size_t End() const { return std::max(m_Focus.caret, m_Focus.anchor); }

    void MoveTo(std::size_t index, bool selects) {
        m_Focus.caret = index;
        if (!selects) m_Focus.anchor = index;
    }

    void EraseTowards(std::size_t index) {
        if (m_MaxLength && Begin() == End()) MoveTo(index, true);
        Replace({});
    }

    bool Shortcut(Key key) {
        if (key == Key::A) {
            MoveTo(0, false);
            MoveTo(m_Text.size(), true);
        } else if (key == Key::V) {
            Replace(Platform::Current().ClipboardText());
        } else if ((key == Key::C || key == Key::X) && Begin() != End()) {
            Platform::Current().SetClipboardText(m_Text.substr(Begin(), End() - Begin()));
            if (key == Key::X) Replace({});
        } else {
            return false;
        }
        return true;
    }

    std::string& m_Text;
    Focus& m_Focus;
    std::optional<int> m_MaxLength;
};

/// The focus, if this control has it, within a text that its owner may have changed.
Focus* FocusOf(int control, const std::string& text) {
    Context& context = Context::Get();
    if (context.pass == Pass::Layout || !context.focus) return nullptr;
    Focus& focus = *context.focus;
    if (focus.control != ControlId{context.Surface(), control}) return nullptr;
    if (focus.length != text.size()) focus.caret = focus.anchor = focus.length = text.size();
    return &focus;
}

/// Where the text starts. A line that is too long slides to keep the caret in view.
Vector2 TextCorner(const Rect& inner, const TextRun& run, const Style& style, const Focus* focus) {
    if (run.wrapWidth > 0) return inner.Min();
    const Vector2 spare = inner.Size() - TextMetrics::Size(run);
    float x = style.align == Align::Center ? std::max(spare.x / 2, 0.0F) : 0;
    if (focus) x = std::min(x, inner.width - TextMetrics::CaretAt(run, focus->caret).x);
    return inner.Min() + Vector2{x, spare.y / 2};
}

void PaintSelection(const Rect& inner, Vector2 corner, const TextRun& run, const Focus& focus, Color caretColor) {
    const auto paint = [corner](Vector2 min, Vector2 max, Color color) {
        Context::Get().PaintBox(Rect::FromMinMax(corner + min, corner + max), color);
    };
    const Rect first = TextMetrics::CaretAt(run, std::min(focus.caret, focus.anchor));
    const Rect last = TextMetrics::CaretAt(run, std::max(focus.caret, focus.anchor));
    const Color color = CurrentSkin().selection;
    if (first.y == last.y) {
        paint(first.Min(), {last.x, last.YMax()}, color);
    } else {
        paint(first.Min(), {inner.width, first.YMax()}, color);
        paint({0, first.YMax()}, {inner.width, last.y}, color);
        paint({0, last.y}, {last.x, last.YMax()}, color);
    }
    const Rect caret = TextMetrics::CaretAt(run, focus.caret);
    paint(caret.Min(), {caret.x + 1, caret.YMax()}, caretColor);
}

void TextControl(std::string& text, const Place& place, const Style& style, std::optional<int> maxLength,
                 std::string_view name) {
    Context& context = Context::Get();
    const Rect area = context.Locate(place, text, style);
    const Rect inner = Shrunk(area, style.padding);
    const int control = context.NextControl();
    const bool wasPressed = context.TakePress(control, area);
    if (wasPressed) context.focus = {.control = {context.Surface(), control}, .name{name}, .length = text.size()};
    Focus* focus = FocusOf(control, text);
    if (!focus && (context.pass != Pass::Paint || context.Visible(area).IsEmpty())) return;

    TextRun run = RunOf(text, style);
    run.rich = false;
    if (style.wordWrap) run.wrapWidth = std::max(inner.width, 1.0F);
    const Vector2 corner = TextCorner(inner, run, style, focus);

    if (context.pass == Pass::Paint) {
        const Look& look = focus ? style.on : style.normal;
        context.PaintBackground(area, style, look);
        context.PushClip(Shrunk(area, Insets::All(1)), {});
        if (focus) PaintSelection(inner, corner, run, *focus, look.text);
        context.PaintText(corner, run, look.text);
        context.PopClip();
        if (focus) focus->paintedFrame = Time::FrameCount();
    } else if (wasPressed || (context.pass == Pass::PointerDrag && context.Holds(control))) {
        focus->caret = TextMetrics::IndexAt(run, Pointer() - corner);
        if (wasPressed) focus->anchor = focus->caret;
        UseEvent();
    } else if (context.pass == Pass::Text || context.pass == Pass::KeyDown) {
        Editor editor{text, *focus, maxLength};
        if (context.pass == Pass::Text) editor.Replace(context.event.text);
        if (context.pass == Pass::Text || editor.Press(context.event.key, context.event.modifiers)) UseEvent();
        focus->length = text.size();
        if (text != run.text) context.pen.changed = true;
    }
}

}  // namespace

void TextField(std::string& text, const Place& place, const FieldOptions& options) {
    TextControl(text, place, options.style ? *options.style : CurrentSkin().textField, options.maxLength, options.name);
}

void TextArea(std::string_view text, const Place& place, const Style* style) {
    std::string copy(text);
    TextControl(copy, place, style ? *style : CurrentSkin().textArea, std::nullopt, {});
}

std::string_view FocusedName() {
    const std::optional<Focus>& focus = Context::Get().focus;
    return focus ? std::string_view{focus->name} : std::string_view{};
}

}  // namespace Kiln::Gui
