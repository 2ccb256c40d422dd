#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Event.h"

namespace Kiln {

/// The tints of a control's graphic in each of its states.
struct ColorBlock {
    Color normal = Colors::kWhite;
    Color highlighted{0.96F, 0.96F, 0.96F};
    Color pressed{0.78F, 0.78F, 0.78F};
    Color disabled{0.78F, 0.78F, 0.78F, 0.5F};
    float multiplier = 1;
    float fadeSeconds = 0.1F;

    bool operator==(const ColorBlock&) const = default;
};

/// The base of the controls: follows the pointer and tints a graphic by its state.
class Selectable : public CanvasBehaviour, public PressHandler, public HoverHandler {
public:
    /// Its own flag, and those of the canvas groups above it.
    bool IsInteractable() const;
    bool Interactable() const { return m_Interactable; }
    virtual void SetInteractable(bool interactable);
    const ColorBlock& Tints() const { return m_Tints; }
    void SetTints(const ColorBlock& tints);
    bool IsPressed() const { return m_IsPressed; }
    void Select();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnHover(bool isOver) override;
    virtual void OnSelect(bool /*isSelected*/) {}

    /// The graphic on its own object unless another is set.
    Ref<Graphic> m_TargetGraphic;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(bool fades);

    ColorBlock m_Tints;
    bool m_Interactable = true;
    bool m_IsPressed = false;
    bool m_IsHovered = false;
};

class Button : public Selectable, public ClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override;

    Event<> Clicked;
};

class Toggle : public Selectable, public ClickHandler {
public:
    bool IsOn() const { return m_IsOn; }
    /// Raises `ValueChanged` on a real change.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    void OnPointerClick(PointerEvent& event) override;

    Event<bool> ValueChanged;
    /// Shown only while it is on.
    Ref<Graphic> m_CheckGraphic;

protected:
    void OnEnable() override;

private:
    bool m_IsOn = false;
};

}  // namespace Kiln
