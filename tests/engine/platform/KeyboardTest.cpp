#include <tuple>

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "support/engine/ServerKeys.h"
#include "support/engine/TestEngine.h"

namespace {

using namespace Kiln;
using Type = InputEvent::Type;

/// A key event of this frame: down or up, the key, a repeat, and Shift held.
using Stroke = std::tuple<bool, Key, bool, bool>;

std::vector<Stroke> Strokes() {
    std::vector<Stroke> strokes;
    for (const InputEvent& event : Input::Events()) {
        if (event.type != Type::KeyDown && event.type != Type::KeyUp) continue;
        strokes.emplace_back(event.type == Type::KeyDown, event.key, event.isRepeat, event.modifiers.shift);
    }
    return strokes;
}

TEST(Keyboard, AKeyIsHeldFromItsPressToItsReleaseThoughTheSameKeyFollowsInTheFrame) {
    TestEngine app;
    constexpr bool kDown = true;
    constexpr bool kUp = false;
    ServerKeys::Burst({"at", "r", "shift+Tab", "n", "n"});
    app.Skip();
    EXPECT_EQ(Strokes(), (std::vector<Stroke>{
                             {kDown, Key::LeftShift, false, true},
                             {kDown, Key::Digit2, false, true},
                             {kUp, Key::LeftShift, false, false},
                             {kUp, Key::Digit2, false, false},
                             {kDown, Key::R, false, false},
                             {kUp, Key::R, false, false},
                             {kDown, Key::LeftShift, false, true},
                             {kDown, Key::Tab, false, true},
                             {kUp, Key::LeftShift, false, false},
                             {kUp, Key::Tab, false, false},
                             {kDown, Key::N, false, false},
                             {kUp, Key::N, false, false},
                             {kDown, Key::N, false, false},
                             {kUp, Key::N, false, false},
                         }));

    // The server repeats a held key by presses alone.
    ServerKeys::Hold("Tab", 2);
    app.Skip();
    EXPECT_EQ(Strokes(), (std::vector<Stroke>{
                             {kDown, Key::Tab, false, false},
                             {kDown, Key::Tab, true, false},
                             {kDown, Key::Tab, true, false},
                             {kUp, Key::Tab, false, false},
                         }));
}

}  // namespace
