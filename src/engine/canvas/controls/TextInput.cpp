#include "engine/canvas/controls/TextInput.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Painter.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace Kiln {
namespace {

constexpr float kCaretWidth = 1.5F;
constexpr double kBlinkSeconds = 1.06;

/// How far the fields have read this frame's events. Between them they read each event once.
struct Reading {
    int frame = -1;
    std::size_t next = 0;
    bool isDispatching = false;  ///< A field's update is handing out the events, and moves the focus itself.
};
Static<Reading> s_Reading;

std::span<const InputEvent> Unread() {
    if (s_Reading->frame != Time::FrameCount()) *s_Reading = {.frame = Time::FrameCount()};
    const std::span<const InputEvent> events = Input::Events();
    return events.subspan(std::min(s_Reading->next, events.size()));
}

/// From the text's own space, which runs downwards, to its label's.
Rect ToLabelSpace(const Label& label, const Rect& inText) {
    const Vector2 corner = label.TextCorner();
    return {corner.x + inText.x, corner.y - inText.YMax(), inText.width, inText.height};
}

}  // namespace

/// Paints the selection and the caret. Its rectangle is the label's.
class TextInput::Marks final : public Graphic {
public:
    explicit Marks(const TextInput& input) : m_Input(input) { m_RaycastTarget = false; }

    void Paint(Painter& painter, const Rect& /*area*/, const Color& color) override {
        if (!m_Input || !m_Input->m_IsFocused) return;
        const Label& label = *m_Input->m_Label;
        const TextSelection& selection = m_Input->m_Selection;
        if (selection.Begin() != selection.End()) {
            for (const Rect& line : label.Shown().Highlight(selection.Begin(), selection.End())) {
                painter.DrawBox(ToLabelSpace(label, line), m_Input->m_SelectionColor.Get() * color, {});
            }
            return;
        }
        const double now = Time::UnscaledNow();
        const double phase = std::fmod(now - m_Input->m_LastEditTime, kBlinkSeconds);
        const bool isShown = phase < kBlinkSeconds / 2;
        // A little early rather than late, whatever the rounding.
        constexpr double kMargin = 1e-3;
        CanvasSystem::PaintAgainAt(now + (isShown ? kBlinkSeconds / 2 : kBlinkSeconds) - phase - kMargin);
        if (isShown) {
            Rect caret = ToLabelSpace(label, label.Shown().CaretAt(selection.caret));
            caret.width = kCaretWidth;
            painter.DrawBox(caret, label.m_Color.Get() * color, {});
        }
    }

private:
    Ref<const TextInput> m_Input;
};

void TextInput::SetText(std::string text) {
    if (m_Text == text) return;
    SetTextWithoutNotify(std::move(text));
    ValueChanged(m_Text);
}

void TextInput::SetTextWithoutNotify(std::string text) {
    m_Text = std::move(text);
    m_Selection.MoveTo(m_Text.size());
    RequestRepaint();
    ShowText();
}

void TextInput::SetFontSize(float size) {
    for (Label* label : {m_Label, m_Placeholder}) {
        if (label) label->SetFontSize(size);
    }
}

void TextInput::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!m_IsFocused) return;
    if (event.clickCount > 1) {
        m_Selection = {.caret = m_Text.size(), .anchor = 0};
    } else {
        m_Selection.MoveTo(IndexAt(event.position), Input::IsKeyHeld(Key::LeftShift));
    }
    m_LastEditTime = Time::UnscaledNow();
    RequestRepaint();
}

void TextInput::OnDrag(PointerEvent& event) {
    if (!m_IsFocused) return;
    m_Selection.MoveTo(IndexAt(event.position), true);
    RequestRepaint();
}

void TextInput::OnSelect(bool isSelected) {
    if (!isSelected && m_IsFocused) HandleKeysBeforeThePress();
    m_IsFocused = isSelected;
    m_LastEditTime = Time::UnscaledNow();
    RequestRepaint();
    if (isSelected) return;
    if (m_Label) m_Label->Frame().SetAnchoredPosition({});
    EditingEnded(m_Text);
}

void TextInput::OnEnable() {
    Selectable::OnEnable();
    if (m_Label && !m_Marks) {
        m_Label->m_Format.Modify([](TextFormat& format) { format.richText = false; });
        m_Label->m_Wrap = m_Rules.multiLine;
        RectTransform& marks = RectTransform::Of(CreateObject("Caret", m_Label->Object()));
        marks.Stretch();
        marks.SetPivot(m_Label->Frame().Pivot());
        m_Marks = marks.Object().AddComponent<Marks>(*this);
    }
    ShowText();
}

void TextInput::OnUpdate() {
    if (!m_IsFocused) return;
    Input::KeepTyping();
    // Each event goes to the field that has the keyboard when it comes, so a Tab hands those after it to the next one,
    // however many there are and whichever of the fields is updated first.
    TextInput* input = this;
    const std::span<const InputEvent> unread = Unread();
    const bool wasDispatching = std::exchange(s_Reading->isDispatching, true);
    for (const InputEvent& event : unread) {
        ++s_Reading->next;
        input->Handle(event);
        input = dynamic_cast<TextInput*>(EventSystem::Selected());
        if (!input) break;
    }
    s_Reading->isDispatching = wasDispatching;
    if (input) input->KeepCaretInView();
}

void TextInput::HandleKeysBeforeThePress() {
    // A press elsewhere takes the focus before this frame's keys reach the update; those typed before it are ours, and
    // those after it belong to the field that it chose.
    if (s_Reading->isDispatching) return;
    const std::span<const InputEvent> unread = Unread();
    const auto press = std::ranges::find(unread, InputEvent::Type::PointerDown, &InputEvent::type);
    s_Reading->next += static_cast<std::size_t>(press - unread.begin()) + (press != unread.end());
    // Keys that would move the focus themselves are left out: the press is moving it.
    constexpr std::array kFocusKeys{Key::Tab, Key::Escape, Key::Return, Key::KeypadEnter};
    for (const InputEvent& event : std::span{unread.begin(), press}) {
        if (std::ranges::find(kFocusKeys, event.key) == kFocusKeys.end()) Handle(event);
    }
}

void TextInput::Handle(const InputEvent& event) {
    if (event.type == InputEvent::Type::KeyDown) {
        const bool isReturn = event.key == Key::Return || event.key == Key::KeypadEnter;
        if (event.key == Key::Escape || (isReturn && !m_Rules.multiLine)) return EventSystem::Select(nullptr);
        if (event.key == Key::Tab) return FocusNextInput(event.modifiers.shift);
        if ((event.key == Key::Up || event.key == Key::Down) && m_Label) {
            const Rect caret = m_Label->Shown().CaretAt(m_Selection.caret);
            const Vector2 step{0, event.key == Key::Up ? -caret.height : caret.height};
            m_Selection.MoveTo(m_Label->Shown().IndexAt(caret.Center() + step), event.modifiers.shift);
            return RequestRepaint();
        }
    }

    const std::string before = m_Text;
    // A key that it does not take may still have moved the selection.
    const bool applied = TextEditor{m_Text, m_Selection, m_Rules}.Apply(event);
    RequestRepaint();
    if (!applied) return;
    m_LastEditTime = Time::UnscaledNow();
    if (m_Text == before) return;
    ShowText();
    ValueChanged(m_Text);
}

void TextInput::FocusNextInput(bool backwards) {
    std::vector<TextInput*> inputs = Transform().Root().Object().GetComponentsInChildren<TextInput>();
    std::erase_if(inputs, [this](const TextInput* input) { return input != this && !input->IsInteractable(); });
    if (backwards) std::ranges::reverse(inputs);
    const auto next = std::ranges::find(inputs, this) + 1;
    EventSystem::Select(next == inputs.end() ? nullptr : *next);
}

std::size_t TextInput::IndexAt(Vector2 screenPosition) const {
    if (!m_Label) return m_Text.size();
    const Vector2 fromCorner = m_Label->Frame().FromScreen(screenPosition) - m_Label->TextCorner();
    return m_Label->Shown().IndexAt({fromCorner.x, -fromCorner.y});
}

void TextInput::ShowText() {
    if (m_Label) m_Label->SetText(m_Text);
    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty());
}

void TextInput::KeepCaretInView() {
    if (!m_Label) return;
    RectTransform& frame = m_Label->Frame();
    const Rect view = frame.LocalRect();
    const Rect caret = ToLabelSpace(*m_Label, m_Label->Shown().CaretAt(m_Selection.caret));
    const Vector2 hidden = glm::max(m_Label->Shown().Size() + Vector2{kCaretWidth, 0} - view.Size(), 0.0F);

    Vector2 shift = frame.AnchoredPosition();
    shift = glm::min(glm::max(shift, view.Min() - caret.Min()), view.Max() - caret.Max() - Vector2{kCaretWidth, 0});
    frame.SetAnchoredPosition(m_Rules.multiLine ? Vector2{0, Clamp(shift.y, 0.0F, hidden.y)}
                                                : Vector2{Clamp(shift.x, -hidden.x, 0.0F), 0});
}

}  // namespace Kiln
