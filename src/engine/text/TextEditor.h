#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace Kiln {

/// A caret and the other end of its selection, as byte indices into a UTF-8 text.
struct TextSelection {
    std::size_t caret = 0;
    std::size_t anchor = 0;

    std::size_t Begin() const { return std::min(caret, anchor); }
    std::size_t End() const { return std::max(caret, anchor); }
    void MoveTo(std::size_t index, bool selects = false) {
        caret = index;
        if (!selects) anchor = index;
    }
};

struct TextRules {
    /// In characters; 0 is no limit.
    int maxLength = 0;
    bool multiLine = false;
    bool digitsOnly = false;
    bool readOnly = false;
};

/// Applies the keyboard and the clipboard to a text and its selection.
class TextEditor {
public:
    TextEditor(std::string& text, TextSelection& selection, const TextRules& rules)
        : m_Text(text), m_Selection(selection), m_Rules(rules) {}

    /// Puts as much of `insertion` as the rules allow in place of the selection.
    void Replace(std::string insertion);
    /// Returns whether the event means something to an editor.
    bool Apply(const InputEvent& event);

private:
    bool Press(Key key, bool selects);
    bool Shortcut(Key key);
    void EraseTowards(std::size_t index);

    std::string& m_Text;
    TextSelection& m_Selection;
    TextRules m_Rules;
};

}  // namespace Kiln
