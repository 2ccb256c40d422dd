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

Stroke Down(Key key, bool shift = false) {
    return {true, key, false, shift};
}
Stroke Repeat(Key key) {
    return {true, key, true, false};
}
Stroke Up(Key key) {
    return {false, key, false, false};
}

/// The strokes of keys typed one after another, each alone or with Shift as a program that types sends it: Shift goes
/// down first and up before the key.
struct Typed {
    Typed& Alone(Key key) {
        strokes.insert(strokes.end(), {Down(key), Up(key)});
        return *this;
    }
    Typed& Shifted(Key key) {
        strokes.insert(strokes.end(), {Down(Key::LeftShift, true), Down(key, true), Up(Key::LeftShift), Up(key)});
        return *this;
    }
    std::vector<Stroke> strokes;
};

TEST(Keyboard, AKeyIsHeldFromItsPressToItsReleaseThoughTheSameKeyFollowsInTheFrame) {
    TestEngine app;
    // SDL drops every release that a press of the same key follows at once, only the first "n"'s at 1 ms apart, and
    // none at 2 ms apart.
    for (const int millisecondsApart : {0, 1, 2}) {
        ServerKeys::Burst({"at", "r", "shift+Tab", "n", "n"}, millisecondsApart);
        app.Skip();
        EXPECT_EQ(Strokes(),
                  Typed{}.Shifted(Key::Digit2).Alone(Key::R).Shifted(Key::Tab).Alone(Key::N).Alone(Key::N).strokes)
            << millisecondsApart << " ms apart";
    }

    // The server repeats a held key by presses alone.
    ServerKeys::Hold("Tab", 2);
    app.Skip();
    EXPECT_EQ(Strokes(), (std::vector<Stroke>{Down(Key::Tab), Repeat(Key::Tab), Repeat(Key::Tab), Up(Key::Tab)}));
}

TEST(Keyboard, AKeyLetGoInAnotherLayoutThanItWasPressedInIsPressedAfreshNextTime) {
    TestEngine app;
    ServerKeys::Press("a");
    {
        const ServerKeys::SwitchedLayout switched{{{'a', 'q'}}};
        ServerKeys::Release("a");
        ServerKeys::Burst({"a"});
    }
    app.Skip();
    EXPECT_EQ(Strokes(), Typed{}.Alone(Key::A).Alone(Key::Q).strokes);
}

}  // namespace
