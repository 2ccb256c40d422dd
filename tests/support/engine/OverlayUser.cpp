/*
 * Turns the texts that the immediate-mode interface painted into a list of captions with their
 * screen positions, then searches that list by exact text, by part or by row. Clicks and wheel
 * turns go to the positions found, as pointer input through TestEngine. The list is built anew for
 * each search, so a position holds only until the interface moves.
 */
#include "support/engine/OverlayUser.h"

#include <gtest/gtest.h>

#include "engine/imgui/GuiSystem.h"
#include "engine/platform/Screen.h"
#include "support/engine/TestEngine.h"

namespace {

// The position is the centre of the visible part, in pixels from the bottom left.
struct Caption {
    std::string text;
    Kiln::Vector2 position;
};

std::vector<Caption> Captions() {
    std::vector<Caption> captions;
    for (const Kiln::Gui::PaintedItem& item : Kiln::Gui::System::Painted()) {
        const auto* text = std::get_if<Kiln::Gui::PaintedText>(&item.shape);
        const Kiln::Rect visible = item.area.Intersection(item.clip);
        if (!text || visible.height < 0.9F * std::min(item.area.height, item.clip.height)) continue;
        // Painted areas count y from the top and pointer input from the bottom, hence the flip.
        captions.push_back({text->run.text, {visible.Center().x, Kiln::Screen::Size().y - visible.Center().y}});
    }
    return captions;
}

std::vector<Caption> RightOf(std::string_view title) {
    const std::optional<Kiln::Vector2> start = OverlayUser::Find(title);
    std::vector<Caption> captions = Captions();
    std::erase_if(captions, [&](const Caption& caption) {
        // A missing title erases everything, so the row is empty. Centres may differ by up to 4
        // pixels in height, which allows for texts of unequal size.
        return !start || caption.position.x <= start->x || std::abs(caption.position.y - start->y) > 4;
    });
    return captions;
}

}  // namespace

std::optional<Kiln::Vector2> OverlayUser::Find(std::string_view text, std::optional<std::size_t> nth) {
    std::vector<Caption> captions = Captions();
    std::erase_if(captions, [text](const Caption& caption) { return caption.text != text; });
    // With no match, size() - 1 wraps to the largest value, which the next line's range check
    // turns into nullopt.
    const std::size_t index = nth.value_or(captions.size() - 1);
    return index < captions.size() ? std::optional{captions[index].position} : std::nullopt;
}

bool OverlayUser::Shows(std::string_view part) {
    return std::ranges::any_of(Captions(),
                               [part](const Caption& caption) { return caption.text.find(part) != std::string::npos; });
}

std::vector<std::string> OverlayUser::Row(std::string_view title) {
    std::vector<std::string> texts;
    for (const Caption& caption : RightOf(title)) texts.push_back(caption.text);
    return texts;
}

void OverlayUser::Click(Kiln::Vector2 position) {
    TestEngine::Press(position);
    // A frame between press and release lets the interface see the button held.
    m_App.Skip();
    TestEngine::Release(position);
    m_App.Skip(3);
}

void OverlayUser::Click(std::string_view text) {
    const std::optional<Kiln::Vector2> position = Find(text);
    // ASSERT_TRUE leaves only this function; the calling test runs on with the failure recorded.
    ASSERT_TRUE(position) << "'" << text << "' is not shown";
    Click(*position);
}

void OverlayUser::ClickInRow(std::string_view title, std::string_view text) {
    const std::vector<Caption> row = RightOf(title);
    const auto found = std::ranges::find(row, text, &Caption::text);
    ASSERT_NE(found, row.end()) << "'" << text << "' is not shown beside '" << title << "'";
    Click(found->position);
}

void OverlayUser::ScrollTo(std::string_view text, Kiln::Vector2 position) {
    constexpr int kMostTurns = 100;
    // A large turn upwards reaches the top first, so that texts above the current place are found
    // too. If the text never shows, the loop just ends, without failing the test.
    m_App.Wheel(position, 1000);
    m_App.Skip();
    for (int turn = 0; turn < kMostTurns && !Find(text); ++turn) {
        m_App.Wheel(position, -2);
        m_App.Skip();
    }
}
