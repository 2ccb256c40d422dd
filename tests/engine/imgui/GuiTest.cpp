/*
 * Runs immediate-mode drawing code inside a small engine window and checks how passes, presses,
 * depth and control state behave. Each test hands Draw a function, which the engine then calls
 * once for every pass, so counters and values captured from the test see several calls in a frame.
 * Input is sent in window coordinates through At, and the results are read back from the captured
 * locals.
 */
#include <gmock/gmock.h>

#include "engine/imgui/Controls.h"
#include "engine/imgui/Drawer.h"
#include "engine/imgui/GuiSystem.h"
#include "engine/input/Input.h"
#include "support/engine/OverlayUser.h"
#include "support/engine/TestEngine.h"

namespace Kiln::Gui {
namespace {

using testing::ElementsAre;

constexpr float kHeight = 300;

class Script : public Drawer {
public:
    explicit Script(std::function<void()> draw) : m_Draw(std::move(draw)) {}

private:
    void OnDraw() override {
        // Set on every call, before the test's own code draws. The pen gets a bare pointer, while
        // m_Skin keeps the skin alive.
        CurrentPen().skin = m_Skin.get();
        m_Draw();
    }

    std::shared_ptr<Skin> m_Skin = Skin::Load("Skins/DebugConsoleSkin");
    std::function<void()> m_Draw;
};

class GuiTest : public testing::Test {
protected:
    GuiTest() {
        m_App.BuildScene([] {});
    }

    // The function is kept and called in later frames, so the locals it captures by reference must
    // outlive the last frame the test plays.
    Script& Draw(std::function<void()> draw) {
        auto& script = CreateObject("Script").AddComponent<Script>(std::move(draw));
        // Runs the script once, so the controls have their places before any input arrives.
        m_App.Skip();
        return script;
    }
    // The layout counts down from the top and the window up from the bottom: 10 from the top is y
    // = 290.
    static Vector2 At(float x, float yFromTop) { return {x, kHeight - yFromTop}; }

    TestEngine m_App{Device::Desktop(), {480, kHeight}};
    OverlayUser m_User{m_App};
};

TEST_F(GuiTest, EachEventFollowsALayoutPassAndAClickFiresOnce) {
    std::vector<Pass> passes;
    int clicks = 0;
    Draw([&] {
        passes.push_back(CurrentPass());
        clicks += Button("go", Width(100));
    });
    // Drops the passes that Draw itself caused.
    passes.clear();
    TestEngine::Press(At(10, 10));
    TestEngine::Release(At(10, 10));
    m_App.Skip();
    using enum Pass;
    EXPECT_THAT(passes, ElementsAre(Layout, PointerDown, Layout, PointerUp, Layout, Paint));
    EXPECT_EQ(clicks, 1);

    // Pressed on the button but released outside it, which must not count as a click.
    m_App.Drag(At(10, 10), At(200, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, TheLowerDepthIsPaintedOnTopAndTakesThePress) {
    std::vector<int> clicked;
    for (const int depth : {-1, 5}) {
        // The depth is captured by value because the loop variable is gone by the time later
        // frames run.
        Draw([&clicked, depth] {
            SetDepth(depth);
            CurrentPen().tint = depth < 0 ? Colors::kRed : Colors::kGreen;
            if (Button({}, Rect{0, 0, 100, 100})) clicked.push_back(depth);
        });
    }
    m_User.Click(At(50, 50));
    EXPECT_THAT(clicked, ElementsAre(-1));
    m_App.Screenshot();
    // Compares channels rather than a fixed colour, since the tint is mixed with what the skin
    // paints.
    EXPECT_GT(m_App.Pixel(At(50, 50)).r, m_App.Pixel(At(50, 50)).g);
    EXPECT_EQ(Input::LayerAt(At(50, 50)), InputLayer::Overlay);
    EXPECT_EQ(Input::LayerAt(At(150, 50)), InputLayer::Scene);
}

TEST_F(GuiTest, ADisabledDrawerIsNotRunAndLeavesNothingBehind) {
    int runs = 0;
    Script& script = Draw([&] {
        ++runs;
        Box("box", Rect{0, 0, 100, 100});
    });
    script.SetEnabled(false);
    // Forgets the runs from before the script was disabled.
    runs = 0;
    m_App.Tap(At(50, 50));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(System::Painted().empty());
    EXPECT_EQ(Input::LayerAt(At(50, 50)), InputLayer::Scene);
}

TEST_F(GuiTest, ControlsAndGroupsMayDifferBetweenPasses) {
    Draw([] {
        Label("always");
        if (CurrentPass() == Pass::Layout) BeginRow();
        if (CurrentPass() != Pass::Layout) {
            Button("late");
            BeginColumn();
            Label("later");
            // Three ends against the single column begun in this pass, followed by the end of a
            // clip that was never begun, and the row begun during layout is never ended there.
            // None of this may upset the drawer.
            for (int i = 0; i < 3; ++i) EndGroup();
            EndClip();
        }
    });
    m_User.Click(At(5, 5));
    EXPECT_TRUE(OverlayUser::Find("always"));
    EXPECT_FALSE(OverlayUser::Shows("late"));
}

TEST_F(GuiTest, AnUntouchedSliderKeepsAValueOutsideItsRange) {
    float value = 250;
    Draw([&] { value = Slider(value, 0, 100, Rect{0, 0, 200, 20}); });
    m_User.Click(At(300, 200));
    EXPECT_EQ(value, 250);
    // The slider is 200 wide, so x = 100 is half of the range from 0 to 100. The drag ends well
    // below the slider and must still count.
    m_App.Drag(At(50, 10), At(100, 80));
    EXPECT_EQ(value, 50);
}

TEST_F(GuiTest, AFieldEditsWholeCharactersUpToItsLimit) {
    std::string text = "a";
    Draw([&] { TextField(text, Width(200), {.maxLength = 4}); });
    m_App.Type("ignored");
    // A click to the right of the text puts the caret at its end.
    m_User.Click(At(150, 10));
    m_App.Type("é€xyz");
    // The limit counts characters, not bytes: these four take 1 + 2 + 3 + 1 = 7 bytes.
    EXPECT_EQ(text, "aé€x");
    m_App.PressKey(Key::Left);
    // The caret stands between the last two characters, so all three bytes of the euro sign go at
    // once.
    m_App.PressKey(Key::Backspace);
    EXPECT_EQ(text, "aéx");
    EXPECT_TRUE(Input::IsTyping());
}

TEST_F(GuiTest, ADragScrollsAListInsteadOfClickingInIt) {
    Vector2 position{};
    int clicks = 0;
    Draw([&] {
        // Both need names: they live until the function ends, whereas unnamed temporaries would be
        // gone before the first button.
        const Column column{MaxHeight(100)};
        const ScrollView view{position};
        for (int i = 0; i < 30; ++i) clicks += Button("item");
    });
    m_App.Drag(At(50, 85), At(50, 25));
    // The pointer moved up from 85 to 25, so the list scrolls by 60.
    EXPECT_EQ(position.y, 60);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GuiTest, AScaledWindowIsDraggedInItsOwnUnits) {
    Rect area{10, 10, 50, 50};
    Draw([&] {
        CurrentPen().scale = 2;
        // The moved rectangle comes back as the result and has to be stored for the next pass.
        area = Window(1, area, [](int) { DragWindow({0, 0, 50, 50}); });
    });
    // At scale 2 the window covers 20 to 120 pixels, so the press lands inside it. Moving by 40
    // and 20 pixels is 20 and 10 units, which takes it from (10, 10) to (30, 20).
    m_App.Drag(At(110, 110), At(150, 130));
    EXPECT_EQ(area, (Rect{30, 20, 50, 50}));
}

}  // namespace
}  // namespace Kiln::Gui
