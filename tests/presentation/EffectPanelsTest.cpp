/*
 * Drives the effect panels of the photo studio as a user would, by tapping and dragging in a
 * running app, and compares what the panels show with the settings behind them. The fixture opens
 * the photo studio, and its helpers wait for the fade after a press or a drag, so a check sees the
 * settled state. Some tests write a setting directly and then reopen a panel, which shows how the
 * panel takes up a stored value. Effects are judged by their stored amount and on-flag together,
 * because opening a panel may change both.
 */
#include <gmock/gmock.h>

#include "app/kit/Theme.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "support/DesignerApp.h"

namespace {

using namespace Kiln;
using namespace TarvanicStudios::Features::ApplicationSettings;

/// Animations run at half speed here, since their step is held to one refresh of the display.
constexpr double kCrossFadeSeconds = 1.3;

class EffectPanels : public testing::Test {
protected:
    EffectPanels() { Press("photo studio"); }

    void Press(std::string_view path) {
        app.TapOn(path);
        app.Wait(kCrossFadeSeconds);
    }
    // The tap goes to a fixed point of the screen, not to a button. Unlike Press, this does not
    // wait for the fade itself.
    void Close() { app.Tap({700, 60}); }
    void DragToZero(std::string_view slider) { DragTo(slider, 0); }
    /// To a share of the slider's width.
    void DragTo(std::string_view slider, float share) {
        // The drag starts at the middle of the slider, wherever its knob stands, and ends at a
        // point measured from the left edge. With x at 100 and a width of 200, a share of 0.8 ends
        // at 260.
        const Rect area = RectTransform::Of(app.Shown(slider)).ScreenRect();
        app.Drag(area.Center(), {area.x + share * area.width, area.Center().y});
        app.Wait(kCrossFadeSeconds);
    }
    float SliderValue(std::string_view slider) { return app.Shown(slider).GetComponent<Slider>()->Value(); }
    bool IsLit(std::string_view path) {
        return app.Shown(path).GetComponent<Button>()->Tints().normal == Orivale::App::Theme::kAccent;
    }

    // Must stay above settings: members are initialised in the order of their declaration, and the
    // reference is taken from the app.
    DesignerApp app;
    CustomSettingsAsset& settings = app.Settings();
};

TEST_F(EffectPanels, TheScenePanelShowsTheSlidersOfTheChosenMode) {
    Press("Tools/scene");
    EXPECT_TRUE(IsLit("scene panel/grid"));
    EXPECT_FALSE(FindByName("sky blur"));
    DragToZero("shadow");
    // At zero an effect is not just faint, its flag goes off as well.
    EXPECT_FALSE(settings.IFX_ShadowStrengthEnabled);

    Press("scene panel/sky");
    EXPECT_EQ(settings.IFX_EnvironmentMode, eEnvironmentMode::Skybox);
    EXPECT_TRUE(IsLit("scene panel/sky"));
    EXPECT_FALSE(IsLit("scene panel/grid"));
    EXPECT_TRUE(FindByName("sky blur"));
    // Each mode has sliders of its own, so the choice of the sky puts the blur in and takes the
    // mirror floor out.
    EXPECT_FALSE(FindByName("mirror floor"));

    Close();
    EXPECT_FALSE(FindByName("scene panel"));
    EXPECT_FALSE(FindByName("sky blur"));
}

// The blur's slider runs over the range that its setting declares, and a blur stored beyond it, as an earlier build
// saved 0 and 1, shows as the nearer end.
TEST_F(EffectPanels, TheSkysBlurKeepsToItsRange) {
    Press("Tools/scene");
    Press("scene panel/sky");
    DragTo("sky blur", 0);
    EXPECT_FLOAT_EQ(settings.IFX_EnvironmentLodLevel, 0.45F);
    DragTo("sky blur", 1);
    EXPECT_FLOAT_EQ(settings.IFX_EnvironmentLodLevel, 0.6F);
    Close();

    for (const auto [stored, shown] : {std::pair{0.0F, 0.45F}, std::pair{1.0F, 0.6F}}) {
        // Written past the slider, as a file from elsewhere would bring it, so nothing has limited
        // the value yet.
        settings.IFX_EnvironmentLodLevel = stored;
        // Leaving for the designer and coming back makes the photo studio apply the stored value
        // to the sky: 0 must arrive as 4 * 0.45 = 1.8, and 1 as 4 * 0.6 = 2.4.
        Press("designer");
        Press("photo studio");
        // Of an environment of 9 levels, half of which, rounded down, is 4.
        EXPECT_FLOAT_EQ(RenderSettings::Get().sky->Get<float>("_LodLevel"), 4 * shown) << "stored " << stored;
        // The sky is not pressed again, since the mode chosen at the start of the test still holds
        // and brings its blur slider with it.
        Press("Tools/scene");
        EXPECT_FLOAT_EQ(SliderValue("sky blur"), shown) << "stored " << stored;
        Close();
    }
}

TEST_F(EffectPanels, AGradeWithoutStrengthGoesBackToNeutral) {
    Press("Tools/grade");
    Press("grade panel/sepia");
    EXPECT_EQ(settings.IFX_ColourGradingIndex, 6);
    EXPECT_TRUE(IsLit("grade panel/sepia"));

    // Strength zero gives up the chosen grade itself: the index falls from 6 to 0, and the light
    // moves to the natural button.
    DragToZero("strength");
    EXPECT_EQ(settings.IFX_ColourGradingIndex, 0);
    EXPECT_TRUE(IsLit("grade panel/natural"));
    EXPECT_FALSE(IsLit("grade panel/sepia"));
}

TEST_F(EffectPanels, OpeningAPanelBringsBackAnEffectThatWasTurnedDown) {
    Press("Tools/vignette");
    Press("vignette panel/light");
    DragToZero("amount");
    EXPECT_FALSE(settings.IFX_VignetteEnabled);
    Close();
    Press("Tools/vignette");
    // The effect was left at zero, so opening its panel brings it back at 0.3. It comes back dark,
    // although light was the last choice.
    EXPECT_FLOAT_EQ(settings.IFX_VignetteAmount, 0.3F);
    EXPECT_TRUE(settings.IFX_VignetteEnabled);
    EXPECT_TRUE(IsLit("vignette panel/dark"));
    Close();

    // The second time the slider already stands at the amount that the effect comes back with.
    for (int opening = 0; opening < 2; ++opening) {
        settings.IFX_TiltShiftBlurArea = 0;
        settings.IFX_TiltShiftEnabled = false;
        Press("Tools/tilt shift");
        EXPECT_EQ(settings.IFX_TiltShiftBlurArea, 3);
        EXPECT_TRUE(settings.IFX_TiltShiftEnabled);
        Close();
    }
    // A reset leaves the blur area at 3 with the flag off, as a later test checks. The amount is
    // not zero, so opening the panel has nothing to bring back and the flag must stay off.
    Press("Tools/reset");
    EXPECT_FALSE(settings.IFX_TiltShiftEnabled);
    Press("Tools/tilt shift");
    EXPECT_FALSE(settings.IFX_TiltShiftEnabled);
}

TEST_F(EffectPanels, APanelLiesBesideItsToolInCellsOfThatSizeAlsoAfterAResize) {
    Press("Tools/grade");
    // Resized while the panel is open, so that the panel has to follow its tool. The two frames
    // give the layout time to settle before areas are read.
    app.Resize({800, 700});
    app.Skip(2);
    const auto area = [&](std::string_view path) { return RectTransform::Of(app.Shown(path)).ScreenRect(); };
    const Rect tool = area("Tools/grade");
    EXPECT_NEAR(area("grade panel").YMax(), tool.YMax(), 0.1);
    // The panel is four cells wide and its slider three, whatever the screen makes of a cell: a
    // tool 50 wide needs 200 and 150.
    EXPECT_NEAR(area("grade panel").width, 4 * tool.width, 0.1);
    EXPECT_NEAR(area("strength").width, 3 * tool.width, 0.1);
    EXPECT_NEAR(area("strength").y, area("grade panel").y, 0.1);
}

TEST_F(EffectPanels, OpeningAPanelLeavesAnEffectThatIsOffAlone) {
    // Pointers to members let one loop check both effects. The last field is the amount that a
    // reset stores, which is above zero while the flag is off.
    struct Case {
        const char* tool;
        const char* slider;
        float CustomSettingsAsset::* amount;
        bool CustomSettingsAsset::* isOn;
        float afterReset;
    };
    const Case cases[] = {
        {"Tools/tilt shift", "blur", &CustomSettingsAsset::IFX_TiltShiftBlurArea,
         &CustomSettingsAsset::IFX_TiltShiftEnabled, 3},
        {"Tools/vignette", "amount", &CustomSettingsAsset::IFX_VignetteAmount,
         &CustomSettingsAsset::IFX_VignetteEnabled, 0.124F},
    };
    for (const Case& effect : cases) {
        SCOPED_TRACE(effect.tool);
        Press(effect.tool);
        EXPECT_FALSE(settings.*effect.isOn) << "untouched";
        // Opening must not write to the setting, and the slider must agree with it even while the
        // effect is off.
        EXPECT_FLOAT_EQ(SliderValue(effect.slider), settings.*effect.amount);
        DragTo(effect.slider, 0.8F);
        EXPECT_TRUE(settings.*effect.isOn);
        Close();

        // Once with the slider standing elsewhere, once with it at the stored amount.
        Press("Tools/reset");
        for (int opening = 0; opening < 2; ++opening) {
            Press(effect.tool);
            EXPECT_FALSE(settings.*effect.isOn);
            EXPECT_FLOAT_EQ(settings.*effect.amount, effect.afterReset);
            EXPECT_FLOAT_EQ(SliderValue(effect.slider), effect.afterReset);
            Close();
        }
        Press(effect.tool);
        DragTo(effect.slider, 0.5F);
        EXPECT_TRUE(settings.*effect.isOn) << "the slider still switches it on";
        Close();
    }
}

TEST_F(EffectPanels, TheShadowAndMirrorButtonsAreLitWhileTheirEffectsAreOn) {
    Press("Tools/scene");
    EXPECT_TRUE(IsLit("shadow panel/light"));
    EXPECT_TRUE(IsLit("mirror floor panel/mirror"));

    DragToZero("shadow");
    DragToZero("mirror floor");
    EXPECT_FALSE(settings.IFX_MirrorEnabled);
    EXPECT_FALSE(IsLit("shadow panel/light"));
    EXPECT_FALSE(IsLit("mirror floor panel/mirror"));
    DragTo("mirror floor", 0.5F);
    EXPECT_TRUE(IsLit("mirror floor panel/mirror"));
    // The shadow was dragged to zero above, and a press on its button must not switch it on again.
    Press("shadow panel/light");
    EXPECT_FALSE(settings.IFX_ShadowStrengthEnabled) << "the button only shows";
    Close();

    Press("Tools/reset");
    Press("Tools/scene");
    EXPECT_TRUE(IsLit("shadow panel/light"));
    Press("scene panel/sky");
    EXPECT_FALSE(FindByName("light"));
    EXPECT_FALSE(FindByName("mirror"));
}

}  // namespace
