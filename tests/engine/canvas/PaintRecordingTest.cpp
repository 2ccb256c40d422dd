/*
 * Builds pairs of paint recordings by hand and checks the rectangle that ChangedSince reports
 * between them. The builder's calls chain, each adding one batch, so a table row reads as two
 * lists of things painted. An empty rectangle means that nothing visible changed, and no rectangle
 * at all that the two cannot be compared.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/graphics/Painter.h"

namespace Kiln {
namespace {

const Rect kScreen{0, 0, 800, 500};

/// A recording built by hand: boxes in batches, each batch with its own clip, and clears.
struct Recorded {
    Recorded& Box(const Rect& area, const Rect& clip = kScreen) {
        const Vector2 corners[] = {area.Min(), {area.x, area.Max().y}, area.Max(), {area.Max().x, area.y}};
        // Taken before the corners are added, since a batch refers to its vertices by their place
        // in the shared list.
        const std::size_t first = recording.vertices.size();
        // Two triangles that share the diagonal between corners 0 and 2.
        for (const int corner : {0, 1, 2, 2, 3, 0}) recording.vertices.push_back({.position = corners[corner]});
        recording.batches.push_back({.first = first, .count = 6, .clip = clip});
        return *this;
    }
    Recorded& Clear(const Rect& clip, const Color& fill) {
        // A clear has no vertices; its clip alone says which area it fills.
        recording.batches.push_back({.clip = clip, .fill = fill});
        return *this;
    }
    Recorded& Incomplete() {
        recording.complete = false;
        return *this;
    }
    PaintRecording recording;
};

TEST(PaintRecording, ChangedSinceBoundsWhatLiesBetweenTheSameHeadAndTail) {
    // Takes the recording by value and adds a common ending to the copy.
    const auto both = [](Recorded recorded) {
        return recorded.Box({0, 0, 800, 40}).Clear({0, 460, 800, 40}, Colors::kBlack);
    };
    const auto plain = [&] { return both(Recorded{}.Box({0, 0, 800, 40})); };
    struct Case {
        const char* name;
        PaintRecording now;
        PaintRecording before;
        std::optional<Rect> changed;
    };
    // A change covers both the old and the new place: the box moved from (110, 105) to (100, 100)
    // gives 30 by 25. Edges round outwards, so 10.25 to 15.25 becomes 10 to 16. With a box taken
    // out of the middle, the last one starts at vertex 6 instead of 12 and still counts as
    // unchanged.
    const Case cases[] = {
        {"the same", plain().recording, plain().recording, Rect{}},
        {"a box moved between the same head and tail",
         Recorded{}.Box({0, 0, 800, 40}).Box({100, 100, 20, 20}).Box({700, 0, 10, 10}).recording,
         Recorded{}.Box({0, 0, 800, 40}).Box({110, 105, 20, 20}).Box({700, 0, 10, 10}).recording,
         Rect{100, 100, 30, 25}},
        {"a box added at the end", plain().Box({10.25F, 20.5F, 5, 5}).recording, plain().recording, Rect{10, 20, 6, 6}},
        {"a box taken out of the middle", Recorded{}.Box({0, 0, 8, 8}).Box({50, 50, 4, 4}).recording,
         Recorded{}.Box({0, 0, 8, 8}).Box({20, 20, 4, 4}).Box({50, 50, 4, 4}).recording, Rect{20, 20, 4, 4}},
        {"a clear of another colour", Recorded{}.Box({0, 0, 8, 8}).Clear({300, 200, 50, 40}, Colors::kWhite).recording,
         Recorded{}.Box({0, 0, 8, 8}).Clear({300, 200, 50, 40}, Colors::kBlack).recording, Rect{300, 200, 50, 40}},
        {"a box that the clip cuts", Recorded{}.Box({100, 100, 100, 100}, {150, 120, 20, 20}).recording,
         Recorded{}.recording, Rect{150, 120, 20, 20}},
        {"the same box under another clip", Recorded{}.Box({100, 100, 100, 100}, {150, 120, 20, 20}).recording,
         Recorded{}.Box({100, 100, 100, 100}, {100, 100, 30, 30}).recording, Rect{100, 100, 70, 40}},
        {"a box wholly clipped away", Recorded{}.Box({0, 0, 10, 10}, {50, 50, 10, 10}).recording, Recorded{}.recording,
         Rect{}},
        {"an incomplete recording now", plain().Incomplete().recording, plain().recording, std::nullopt},
        {"an incomplete recording before", plain().recording, plain().Incomplete().recording, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Rect> changed = c.now.ChangedSince(c.before);
        // Stops the whole test on a mismatch, so below this line either both sides hold a
        // rectangle or neither does.
        ASSERT_EQ(changed.has_value(), c.changed.has_value()) << c.name;
        if (!changed) continue;
        // Emptiness is compared by itself, because where an empty rectangle lies does not matter.
        EXPECT_EQ(changed->IsEmpty(), c.changed->IsEmpty()) << c.name;
        if (!c.changed->IsEmpty()) {
            EXPECT_EQ(changed->Min(), c.changed->Min()) << c.name;
            EXPECT_EQ(changed->Max(), c.changed->Max()) << c.name;
        }
    }
}

}  // namespace
}  // namespace Kiln
