/*
 * Checks when a write to a watched value or a mesh asks for a new frame, and that a watched value
 * otherwise reads like the plain one. The table of writes runs twice, once outside drawing and
 * once within it, and the counter of scene requests is compared before and after each write.
 */
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/core/Watched.h"
#include "engine/render/Mesh.h"

namespace Kiln {
namespace {

struct Settings {
    float radius = 1;
    int steps = 4;
    // Tells a real change from a write of equal parts.
    bool operator==(const Settings&) const = default;
};

/// What the picture depends on, and a write to it.
struct Write {
    const char* name;
    std::function<void()> write;
    /// Whether it asks for a frame outside drawing; within it nothing does.
    bool asks;
};

struct Watching : testing::Test {
    // Runs after each test, so the statics it resets do not carry over into the next one.
    ~Watching() override { ResetStatics(); }

    Watched<float> number = 1;
    Watched<Settings> settings;
    // Compared by address: a new pointer to an equal number counts as a change, while a write to
    // the number behind it goes unnoticed.
    Watched<std::shared_ptr<int>> pointer = std::make_shared<int>(1);
    Mesh mesh;
};

TEST_F(Watching, AChangeAsksForAFrameUnlessItIsMadeWhileOneIsDrawn) {
    const Watched<float> two = 2;
    const Write writes[] = {
        {"a new value", [&] { number = 2; }, true},
        {"the same value", [&] { number = 1; }, false},
        {"another watched value", [&] { number = two; }, true},
        {"an equal watched value", [&] { number = Watched<float>{1}; }, false},
        {"a part", [&] { settings.Modify([](Settings& s) { s.steps = 5; }); }, true},
        {"a part as it was", [&] { settings.Modify([](Settings& s) { s.steps = 4; }); }, false},
        {"through the address", [&] { number.Unwatched() = 3; }, false},
        {"what a pointer points to", [&] { *pointer = 2; }, false},
        {"another pointer", [&] { pointer = std::make_shared<int>(1); }, true},
        {"a mesh's vertices", [&] { mesh.SetVertices({{0, 0, 0}, {1, 0, 0}}); }, true},
        {"a mesh's indices", [&] { mesh.SetIndices({0, 1}, Mesh::Topology::Lines); }, true},
    };
    for (const bool drawing : {false, true}) {
        for (const auto& [name, write, asks] : writes) {
            // Puts the start values back past the watching, so each write begins from 1 and from
            // default settings. Without this, "a new value" would find 2 already there on the
            // second round.
            number.Unwatched() = 1;
            settings.Unwatched() = {};
            // Read after the reset and just before the write, so that only the write can move it.
            const uint64_t before = Redraw::Requested().scene;
            if (drawing) Redraw::BeginDrawing();
            write();
            if (drawing) Redraw::EndDrawing();
            EXPECT_EQ(Redraw::Requested().scene != before, asks && !drawing)
                << name << (drawing ? " while drawing" : "");
        }
    }
}

TEST_F(Watching, ItReadsAsTheValue) {
    settings = Settings{.radius = 2, .steps = 3};
    EXPECT_EQ(settings->radius, 2);
    EXPECT_EQ(settings.Get().steps, 3);
    // The star goes straight through to the number, not to the shared pointer.
    EXPECT_EQ(*pointer, 1);
    EXPECT_TRUE(pointer);
    pointer = nullptr;
    EXPECT_FALSE(pointer);
    const float read = number;
    EXPECT_EQ(read, 1);
    // The type of this name strips the watching and leaves other types as they are; a mistake
    // stops the build rather than the test.
    static_assert(std::is_same_v<Unwatched<Watched<std::string>>, std::string>);
    static_assert(std::is_same_v<Unwatched<std::string>, std::string>);
}

}  // namespace
}  // namespace Kiln
