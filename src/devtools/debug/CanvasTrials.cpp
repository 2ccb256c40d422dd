/*
 * Moves a scroll view by the clock and selects controls by digit key, both checked on each update.
 */
#include "devtools/debug/CanvasTrials.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void TarvanicStudios::CanvasUI::Debugging::UIDebugAutoScrollTest::OnUpdate() {
    // The absolute value keeps the position within 0 to 1. At the default speed, a trip there and
    // back takes pi / 0.1, about 31 seconds.
    normalisedPosition.y = std::abs(std::sin(static_cast<float>(Kiln::Time::Real()) * sinSpeed));
    if (scrollRect) scrollRect->SetNormalizedPosition(normalisedPosition);
}

void NewUIButtonSelectTest::OnUpdate() {
    constexpr std::array kKeys{Kiln::Key::Digit1, Kiln::Key::Digit2, Kiln::Key::Digit3, Kiln::Key::Digit4};
    for (std::size_t i = 0; i < std::min(kKeys.size(), m_Selectables.size()); ++i) {
        if (Kiln::Input::WasKeyPressed(kKeys[i]) && m_Selectables[i]) m_Selectables[i]->Select();
    }
}
