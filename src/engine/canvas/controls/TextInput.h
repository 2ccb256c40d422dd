#pragma once

#include <string>

#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/text/TextEditor.h"

namespace Kiln {

/// An editable text. It has the keyboard while it is selected.
class TextInput : public Selectable, public DragHandler {
public:
    const std::string& Text() const { return m_Text; }
    /// Raises `ValueChanged` on a real change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// Of the text and the placeholder.
    void SetFontSize(float size);
    bool IsFocused() const { return m_IsFocused; }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnSelect(bool isSelected) override;

    Event<const std::string&> ValueChanged;
    /// When it loses the keyboard: by Return in a single line, Escape, Tab or a press elsewhere.
    Event<const std::string&> EditingEnded;
    /// Fills a parent with a `RectMask`, within which it is moved to keep the caret in view.
    Ref<Label> m_Label;
    /// Shown while the text is empty.
    Ref<Label> m_Placeholder;
    TextRules m_Rules;
    PaintedValue<Color> m_SelectionColor = Color::Hex(0xE8B53A, 0.4F);

protected:
    void OnEnable() override;

private:
    class Marks;

    void OnUpdate() override;
    void Handle(const InputEvent& event);
    void HandleKeysBeforeThePress();
    void FocusNextInput(bool backwards);
    std::size_t IndexAt(Vector2 screenPosition) const;
    void ShowText();
    void KeepCaretInView();

    std::string m_Text;
    TextSelection m_Selection;
    Ref<Graphic> m_Marks;
    double m_LastEditTime = 0;
    bool m_IsFocused = false;
};

}  // namespace Kiln
