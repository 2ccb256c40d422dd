/*
 * Drives the controls with simulated input and checks their texts, values, clicks and focus. Each
 * test runs once per input module: Build puts both in the scene and enables the one that the
 * parameter names. Tests aim at elements by name or at fixed pixels, with y counting upwards from
 * the bottom of the screen. Clicks and finished edits are collected in the fixture's lists, in the
 * order in which they happen.
 */
#include <array>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/kit/Controls.h"
#include "editor/interaction/EventSystemModuleManager.h"
#include "editor/interaction/GestureKitInputModule.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/input/Input.h"
#include "support/TestApp.h"

namespace Kiln {
namespace {

using namespace Orivale::App;
using namespace Tarvanic::Orivale::Interaction;
using testing::ElementsAre;

enum class Module { Standard, GestureKit };

/// Every control must behave the same whichever module feeds it.
class ControlsTest : public testing::TestWithParam<Module> {
protected:
    /// Builds a column of 300 by 300 pixels at the bottom left of the screen.
    void Build(const std::function<void(Widget)>& fill) {
        m_App.BuildScene([&] {
            SceneObject& events = CreateObject("Events");
            // Both modules are present whatever the parameter, so that a test can switch between
            // them while it runs.
            events.AddComponent<StandardInputModule>().SetEnabled(GetParam() == Module::Standard);
            events.AddComponent<GestureKitInputModule>().SetEnabled(GetParam() == Module::GestureKit);
            events.AddComponent<EventSystemModuleManager>();
            const Widget canvas = CreateObject("Canvas").AddComponent<Canvas>().Object();
            fill(Box(canvas, "Column").Pin({}, {}, {300, 300}).Column(0));
        });
        // Lets the new scene settle before a test asks where its elements are.
        m_App.Skip();
    }

    // The place is a fraction of the rectangle from its lower left corner: in one that is 300
    // wide, an x of 0.5 is 150 pixels in and 0.01 is 3.
    static Vector2 On(std::string_view name, Vector2 place = Vector2{0.5F}) {
        const Rect rect = RectTransform::Of(*Ref{FindByName(name)}).ScreenRect();
        return rect.Min() + rect.Size() * place;
    }

    /// Two empty text fields, "first" above "second".
    std::pair<Ref<TextInput>, Ref<TextInput>> TwoFields() {
        Ref<TextInput> first;
        Ref<TextInput> second;
        Build([&](Widget column) {
            first = *TextField(column, "first", "");
            second = *TextField(column, "second", "");
        });
        return {first, second};
    }

    // The callback keeps its own copy of the name, because it outlives this call.
    void AddButton(Widget parent, const std::string& name) {
        PushButton(parent, "", name, ButtonStyle::Secondary, [this, name] { m_Clicks.push_back(name); });
    }

    std::vector<std::string> m_Clicks;
    std::vector<std::string> m_Ended;
    // Declared last and so destroyed first: the buttons' callbacks refer to the lists above.
    TestApp m_App{Device::Desktop(), {640, 400}};
};

TEST_P(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileItIsInteractable) {
    Build([&](Widget column) {
        AddButton(column, "a");
        AddButton(column, "b");
    });
    // The press and the release fall on different buttons, so neither of them clicks.
    m_App.Drag(On("a"), On("b"));
    EXPECT_THAT(m_Clicks, ElementsAre());

    TestApp::Press(On("b"));
    TestApp::Release(On("b"));
    m_App.Skip();
    EXPECT_THAT(m_Clicks, ElementsAre("b")) << "a press and its release within one frame";

    // The group is on the parent, yet it also stops the button below it. The list still holds only
    // the earlier click.
    FindByName("Column")->AddComponent<CanvasGroup>().m_Interactable = false;
    m_App.Tap(On("a"));
    EXPECT_THAT(m_Clicks, ElementsAre("b"));
}

TEST_P(ControlsTest, ASliderFollowsTheFingerAndReportsOnlyRealChanges) {
    Ref<Slider> slider;
    std::vector<float> values;
    Build([&](Widget column) { slider = *SliderBar(column, "slider", 0, 4, true); });
    slider->ValueChanged.Subscribe([&](float value) { values.push_back(value); });

    // The press in the middle of the range from 0 to 4 gives 2, and the drag past the right end
    // gives 3 and 4. Setting 9 is limited to 4, which is no change, and 0.8 is rounded to 1. The
    // last call changes the value silently.
    m_App.Drag(On("slider"), {600, 20}, 30);
    slider->SetValue(9);
    slider->SetValue(0.8F);
    slider->SetValueWithoutNotify(0);
    EXPECT_THAT(values, ElementsAre(2, 3, 4, 1));
}

TEST_P(ControlsTest, AScrollViewTakesADragFromItsButtonsCoastsAndComesToRestWithinItsEnds) {
    Build([&](Widget column) {
        const Widget list = ScrollColumn(column, "list", 0);
        for (int i = 0; i < 20; ++i) AddButton(list, std::to_string(i));
    });
    const ScrollView& view = *FindComponent<ScrollView>();
    // A normalised position of 1 is the top of the list and 0 its bottom.
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);

    m_App.Drag({100, 250}, {100, 50});
    EXPECT_GT(view.NormalizedPosition().y, 1) << "pulled beyond the top";
    m_App.Wait(1);
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-3);

    // An upward drag moves towards the bottom, so the position falls, and has to go on falling
    // after the release. Both drags begin over buttons, and neither may count as a click.
    m_App.Drag({100, 50}, {100, 150});
    const float atRelease = view.NormalizedPosition().y;
    m_App.Wait(3);
    EXPECT_LT(view.NormalizedPosition().y, atRelease - 0.1F);
    EXPECT_THAT(m_Clicks, ElementsAre());

    // Far enough to reach the bottom, where the last of the twenty buttons lies under the tap.
    m_App.Wheel({100, 150}, -100);
    m_App.Skip();
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-3);
    m_App.Tap({100, 10});
    EXPECT_THAT(m_Clicks, ElementsAre("19"));
}

TEST_P(ControlsTest, TheButtonUnderAStillMouseIsLitWhileAFlungListCoastsUnderIt) {
    std::vector<Ref<Button>> buttons;
    Build([&](Widget column) {
        const Widget list = ScrollColumn(column, "list", 0);
        for (int i = 0; i < 20; ++i) {
            AddButton(list, std::to_string(i));
            buttons.emplace_back(*FindByName(std::to_string(i))->GetComponent<Button>());
        }
    });
    // Posted by hand so that the pointer is a mouse, which still hovers where it was after its
    // button is released.
    const auto mouse = [](InputEvent::Type type, Vector2 position) {
        Input::Post({.type = type, .isMouse = true, .position = position});
    };
    mouse(InputEvent::Type::PointerDown, {100, 50});
    m_App.Skip();
    // Five moves of 40 pixels, one to a frame, give the list a speed to coast with.
    for (float y = 90; y <= 250; y += 40) {
        mouse(InputEvent::Type::PointerMove, {100, y});
        m_App.Skip();
    }
    mouse(InputEvent::Type::PointerUp, {100, 250});
    const float atRelease = FindComponent<ScrollView>()->NormalizedPosition().y;
    m_App.Wait(3);
    ASSERT_LT(FindComponent<ScrollView>()->NormalizedPosition().y, atRelease - 0.1F) << "the list coasted on";

    std::vector<std::string> lit;
    std::string under;
    for (const Button* button : buttons) {
        const ColorBlock& tints = button->Tints();
        // A lit button is recognised by its tint. The list has moved on under the mouse, so the
        // one lit button has to be the one that lies there now, not the one that was there at the
        // release.
        if (button->m_TargetGraphic->Tint() == tints.highlighted * tints.multiplier) lit.push_back(button->Name());
        if (RectTransform::Of(button->Object()).ScreenRect().Contains({100, 250})) under = button->Name();
    }
    EXPECT_THAT(lit, ElementsAre(under));
}

TEST_P(ControlsTest, ADropdownChoosesFromItsListAndAPressOutsideOnlyClosesIt) {
    Ref<Dropdown> dropdown;
    Build([&](Widget column) {
        AddButton(column, "button");
        dropdown = *ChoiceList(column, "list", {"one", "two", "three"});
    });
    m_App.Tap(On("list"));
    m_App.Tap(On("three"));
    EXPECT_EQ(dropdown->m_Caption->Text(), "three");

    m_App.Tap(On("list"));
    ASSERT_TRUE(dropdown->IsOpen());
    m_App.Tap(On("button"));
    EXPECT_FALSE(dropdown->IsOpen());
    // The index of "three" is still chosen, and the press that closed the list did not click the
    // button that it landed on.
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_THAT(m_Clicks, ElementsAre());
}

TEST_P(ControlsTest, TextInputsTakeTheKeyboardInTurn) {
    const auto [first, second] = TwoFields();
    second->m_Rules.maxLength = 3;
    for (TextInput* input : {first, second}) {
        input->EditingEnded.Subscribe([&](const std::string& text) { m_Ended.push_back(text); });
    }
    m_App.Tap(On("first"));
    // Backspace removes the whole "é", leaving "Zoë". The tap at the left edge then puts the caret
    // in front of it, so that "<b>" is inserted there.
    m_App.Type("Zoëé");
    m_App.PressKey(Key::Backspace);
    m_App.Tap(On("first", {0.01F, 0.5F}));
    m_App.Type("<b>");
    m_App.PressKey(Key::Tab);
    // The limit of 3 counts characters and not bytes: "ñan" is kept although it takes four bytes
    // in UTF-8.
    m_App.Type("ñandú");
    // This lies outside the column, so it ends the second edit and leaves no field to take what is
    // typed next.
    m_App.Tap({500, 200});
    m_App.Type("lost");

    EXPECT_THAT(m_Ended, ElementsAre("<b>Zoë", "ñan"));
    EXPECT_EQ(second->Text(), "ñan");
}

TEST_P(ControlsTest, ALetterTypedInTheFrameOfATabStaysInTheFieldThatItWasTypedIn) {
    const auto [first, second] = TwoFields();
    m_App.Tap(On("first"));
    // All three are posted with no frame between them, so only their order tells which field a
    // letter belongs to.
    Input::Post({.type = InputEvent::Type::Text, .text = "a"});
    Input::Post({.type = InputEvent::Type::KeyDown, .key = Key::Tab});
    Input::Post({.type = InputEvent::Type::Text, .text = "b"});
    m_App.Type("c");
    EXPECT_EQ(first->Text(), "a");
    EXPECT_EQ(second->Text(), "bc");
}

TEST_P(ControlsTest, EveryKeyOfAFrameGoesToTheFieldThatHasTheKeyboardWhenItComes) {
    // Shift+Tab goes back up the column, to fields that have had their update in the frame before the Tab came.
    for (const bool backwards : {false, true}) {
        std::array<Ref<TextInput>, 3> fields;
        Build([&](Widget column) {
            for (int i = 0; i < 3; ++i) fields[i] = *TextField(column, fmt::format("field {}", i), "");
        });
        // Makes the bottom field the first, so the same expectations hold in both directions.
        if (backwards) std::ranges::reverse(fields);
        m_App.Tap(On(fields[0]->Name()));
        const auto tab = [&](InputEvent::Type type) {
            if (backwards) Input::Post({.type = type, .key = Key::LeftShift});
            Input::Post({.type = type, .key = Key::Tab});
        };
        // Two texts, each followed by a Tab, and a third text all arrive in one frame. The middle
        // one has characters of several bytes and ends in a space, which must survive as well.
        for (const char* text : {"abc", "\t", "Zoë 李 ", "\t", "ghi"}) {
            if (text == std::string_view{"\t"}) {
                tab(InputEvent::Type::KeyDown);
                tab(InputEvent::Type::KeyUp);
            } else {
                Input::Post({.type = InputEvent::Type::Text, .text = text});
            }
        }
        m_App.Skip();
        EXPECT_EQ(fields[0]->Text(), "abc") << backwards;
        EXPECT_EQ(fields[1]->Text(), "Zoë 李 ") << backwards;
        EXPECT_EQ(fields[2]->Text(), "ghi") << backwards;
        EXPECT_TRUE(fields[2]->IsFocused());
        // Typing again afterwards shows that the events of the earlier frame are not handled a
        // second time.
        m_App.Type("!");
        EXPECT_EQ(fields[2]->Text(), "ghi!") << "once each";
    }
}

TEST_P(ControlsTest, ALetterTypedInTheFrameOfAPressElsewhereIsKept) {
    Ref<TextInput> field;
    Build([&](Widget column) { field = *TextField(column, "field", ""); });
    m_App.Tap(On("field"));
    m_App.Type("zoe@example.or");
    // The letter is queued ahead of the press, so it has to reach the field before the press takes
    // the keyboard away.
    Input::Post({.type = InputEvent::Type::Text, .text = "g"});
    m_App.Tap({500, 200});
    EXPECT_EQ(field->Text(), "zoe@example.org");
    EXPECT_FALSE(field->IsFocused());
}

TEST_P(ControlsTest, SwitchingTheModuleUnderAFingerLeavesNoPressBehind) {
    Build([&](Widget column) { AddButton(column, "a"); });
    auto& modules = *FindComponent<EventSystemModuleManager>();
    const auto use = [&](bool standard) {
        standard ? modules.ChangeToKilnDefaultInputModule() : modules.RestoreToGestureKitInputModule();
        m_App.Skip();
    };
    TestApp::Press(On("a"));
    m_App.Skip();
    // Changes to the other module during the press. That one sees the release, and the module that
    // saw the press is then brought back without having had it.
    use(GetParam() != Module::Standard);
    TestApp::Release(On("a"));
    m_App.Skip();
    use(GetParam() == Module::Standard);

    EXPECT_FALSE(FindComponent<Button>()->IsPressed());
    m_App.Tap(On("a"));
    // Exactly one click: the interrupted press gave none, and the button still works.
    EXPECT_THAT(m_Clicks, ElementsAre("a"));
}

INSTANTIATE_TEST_SUITE_P(Modules, ControlsTest, testing::Values(Module::Standard, Module::GestureKit));

}  // namespace
}  // namespace Kiln
