/*
 * Edits a UTF-8 text and its selection, both owned by the caller, in answer to input events.
 * `Apply` first brings the selection back into the text, then hands the event to typing, plain
 * keys or control shortcuts. Every change to the text goes through `Replace`, which is where the
 * rules are enforced; deleting is replacing the selection with nothing.
 */
#include "engine/text/TextEditor.h"

#include <algorithm>
#include <functional>

#include "engine/platform/Platform.h"

namespace Kiln {
namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Moves to the lead byte of the character before `index`, and stays at 0. In "aé", 3 becomes 1.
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

}  // namespace

void TextEditor::Replace(std::string insertion) {
    if (m_Rules.readOnly) return;
    std::erase_if(insertion, [this](unsigned char byte) {
        // The byte is unsigned so that the parts of multi-byte characters do not compare below a
        // space.
        return m_Rules.digitsOnly ? !std::isdigit(byte) : byte < ' ' && !(byte == '\n' && m_Rules.multiLine);
    });
    const std::size_t begin = std::min(m_Selection.Begin(), m_Text.size());
    m_Text.erase(begin, m_Selection.End() - begin);
    if (m_Rules.maxLength > 0) {
        std::size_t kept = 0;
        // Counted after the selection is gone, in characters. With a limit of 5 and 3 left, two
        // steps of the loop keep two characters; an insertion that ends sooner just stays at its
        // end.
        auto length = std::ranges::count_if(m_Text, std::not_fn(IsContinuation));
        while (length++ < m_Rules.maxLength) kept = StepOn(insertion, kept);
        insertion.resize(kept);
    }
    m_Text.insert(begin, insertion);
    m_Selection.MoveTo(begin + insertion.size());
}

bool TextEditor::Apply(const InputEvent& event) {
    m_Selection = {std::min(m_Selection.caret, m_Text.size()), std::min(m_Selection.anchor, m_Text.size())};
    if (event.type == InputEvent::Type::Text) {
        Replace(event.text);
        return true;
    }
    if (event.type != InputEvent::Type::KeyDown) return false;
    return event.modifiers.control ? Shortcut(event.key) : Press(event.key, event.modifiers.shift);
}

bool TextEditor::Press(Key key, bool selects) {
    const std::size_t caret = m_Selection.caret;
    // Without shift, an arrow key on a selection goes to that edge of it instead of moving by a
    // character.
    const bool collapses = !selects && caret != m_Selection.anchor;
    switch (key) {
        case Key::Left: m_Selection.MoveTo(collapses ? m_Selection.Begin() : StepBack(m_Text, caret), selects); break;
        case Key::Right: m_Selection.MoveTo(collapses ? m_Selection.End() : StepOn(m_Text, caret), selects); break;
        // At 0, `caret - 1` would wrap and search the whole text. On the first line `npos + 1`
        // gives 0.
        case Key::Home: m_Selection.MoveTo(caret == 0 ? 0 : m_Text.rfind('\n', caret - 1) + 1, selects); break;
        case Key::End: m_Selection.MoveTo(std::min(m_Text.find('\n', caret), m_Text.size()), selects); break;
        case Key::Backspace: EraseTowards(StepBack(m_Text, caret)); break;
        case Key::Delete: EraseTowards(StepOn(m_Text, caret)); break;
        case Key::Return:
        case Key::KeypadEnter:
            if (m_Rules.multiLine) Replace("\n");
            return m_Rules.multiLine;
        default: return false;
    }
    return true;
}

bool TextEditor::Shortcut(Key key) {
    if (key == Key::A) {
        m_Selection = {m_Text.size(), 0};
    } else if (key == Key::V) {
        Replace(Platform::Current().ClipboardText());
    } else if ((key == Key::C || key == Key::X) && m_Selection.caret != m_Selection.anchor) {
        Platform::Current().SetClipboardText(
            m_Text.substr(m_Selection.Begin(), m_Selection.End() - m_Selection.Begin()));
        // In a read-only text this does nothing, so cutting acts as copying.
        if (key == Key::X) Replace({});
    } else {
        return false;
    }
    return true;
}

void TextEditor::EraseTowards(std::size_t index) {
    // Selects the character to be erased, unless a selection is there to be erased instead. A
    // read-only text must be left out, or the key would leave a selection behind.
    if (!m_Rules.readOnly && m_Selection.caret == m_Selection.anchor) m_Selection.MoveTo(index, true);
    Replace({});
}

}  // namespace Kiln
