#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Orivale::UI::Submission {

/// Keeps the agree button on its object disabled until the rules have once been scrolled to their end.
class RulesButtonControl : public Kiln::Component {
public:
    /// Takes the normalised position of the rules' scroll view, whose y is 0 at the end.
    void ScrollPositionMonitor(Kiln::Vector2 position) {
        if (position.y < kNearTheEnd) hasViewedEnd = true;
        UpdateButton();
    }

private:
    static constexpr float kNearTheEnd = 0.02F;

    void OnEnable() override { UpdateButton(); }

    void UpdateButton() const { GetComponent<Kiln::Button>()->SetInteractable(hasViewedEnd); }

    bool hasViewedEnd = false;
};

}  // namespace Orivale::UI::Submission
