#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Tarvanic::Orivale::UI {

/// A button that greys its icons out while it is disabled, and whose state can be locked.
class ButtonIconBlock : public Kiln::Button {
public:
    bool IsLocked() const { return m_IsLocked; }
    void SetIsLocked(bool locked) { m_IsLocked = locked; }
    /// Ignored while it is locked.
    void SetInteractable(bool interactable) override;

    /// Hovering shows `m_HoverGraphic` and leaves the tint alone, since the tint marks the current choice.
    void OnHover(bool isOver) override;

    bool m_InstantChildTransitions = true;
    Kiln::Ref<Kiln::Graphic> m_HoverGraphic;

private:
    void OnDisable() override;

    bool m_IsLocked = false;
};

}  // namespace Tarvanic::Orivale::UI
