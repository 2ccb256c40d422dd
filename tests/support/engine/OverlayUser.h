#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"

class TestEngine;

/// Reads and works the immediate-mode interface by the texts that it shows, as a user would.
class OverlayUser {
public:
    explicit OverlayUser(TestEngine& app) : m_App(app) {}

    /// Where exactly this text is visible, in pixels from the bottom left: its `nth` place in the order of painting, or
    /// else its frontmost one.
    static std::optional<Kiln::Vector2> Find(std::string_view text, std::optional<std::size_t> nth = {});
    /// Whether any visible text contains this.
    static bool Shows(std::string_view part);
    /// The visible texts to the right of this title, in its row.
    static std::vector<std::string> Row(std::string_view title);

    void Click(Kiln::Vector2 position);
    /// These fail the test when the text is not shown.
    void Click(std::string_view text);
    void ClickInRow(std::string_view title, std::string_view text);
    /// Turns the wheel over `position` until the text is shown, from the top down.
    void ScrollTo(std::string_view text, Kiln::Vector2 position);

private:
    TestEngine& m_App;
};
