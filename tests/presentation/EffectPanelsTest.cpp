#include <gmock/gmock.h>

#include "app/kit/Theme.h"
#include "engine/canvas/controls/Slider.h"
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
    void Close() { app.Tap({700, 60}); }
    void DragToZero(std::string_view slider) {
        const Rect area = RectTransform::Of(app.Shown(slider)).ScreenRect();
        app.Drag(area.Center(), {area.x, area.Center().y});
        app.Wait(kCrossFadeSeconds);
    }
    bool IsLit(std::string_view path) {
        return app.Shown(path).GetComponent<Button>()->Tints().normal == Orivale::App::Theme::kAccent;
    }

    DesignerApp app;
    CustomSettingsAsset& settings = app.Settings();
};

TEST_F(EffectPanels, TheScenePanelShowsTheSlidersOfTheChosenMode) {
    Press("Tools/scene");
    EXPECT_TRUE(IsLit("scene panel/grid"));
    EXPECT_FALSE(FindByName("sky blur"));
    DragToZero("shadow");
    EXPECT_FALSE(settings.IFX_ShadowStrengthEnabled);

    Press("scene panel/sky");
    EXPECT_EQ(settings.IFX_EnvironmentMode, eEnvironmentMode::Skybox);
    EXPECT_TRUE(IsLit("scene panel/sky"));
    EXPECT_FALSE(IsLit("scene panel/grid"));
    EXPECT_TRUE(FindByName("sky blur"));
    EXPECT_FALSE(FindByName("mirror floor"));

    Close();
    EXPECT_FALSE(FindByName("scene panel"));
    EXPECT_FALSE(FindByName("sky blur"));
}

TEST_F(EffectPanels, AGradeWithoutStrengthGoesBackToNeutral) {
    Press("Tools/grade");
    Press("grade panel/sepia");
    EXPECT_EQ(settings.IFX_ColourGradingIndex, 6);
    EXPECT_TRUE(IsLit("grade panel/sepia"));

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
    EXPECT_FLOAT_EQ(settings.IFX_VignetteAmount, 0.3F);
    EXPECT_TRUE(settings.IFX_VignetteEnabled);
    EXPECT_TRUE(IsLit("vignette panel/dark"));
    Close();

    settings.IFX_TiltShiftBlurArea = 0;
    Press("Tools/tilt shift");
    EXPECT_EQ(settings.IFX_TiltShiftBlurArea, 3);
    Close();
    Press("Tools/reset");
    EXPECT_FALSE(settings.IFX_TiltShiftEnabled);
    Press("Tools/tilt shift");
    EXPECT_TRUE(settings.IFX_TiltShiftEnabled);
}

TEST_F(EffectPanels, APanelLiesBesideItsToolInCellsOfThatSizeAlsoAfterAResize) {
    Press("Tools/grade");
    app.Resize({800, 700});
    app.Skip(2);
    const auto area = [&](std::string_view path) { return RectTransform::Of(app.Shown(path)).ScreenRect(); };
    const Rect tool = area("Tools/grade");
    EXPECT_NEAR(area("grade panel").YMax(), tool.YMax(), 0.1);
    EXPECT_NEAR(area("grade panel").width, 4 * tool.width, 0.1);
    EXPECT_NEAR(area("strength").width, 3 * tool.width, 0.1);
    EXPECT_NEAR(area("strength").y, area("grade panel").y, 0.1);
}

}  // namespace
