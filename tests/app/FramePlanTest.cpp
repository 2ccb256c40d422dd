#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "devtools/panels/inspectors/InspectableTypes.h"
#include "editor/project/AppModeController.h"
#include "engine/core/Redraw.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "presentation/effects/ColorGradeEffect.h"
#include "presentation/effects/HBAO.h"
#include "presentation/effects/TiltShiftEffect.h"
#include "presentation/effects/VignetteSimple.h"
#include "presentation/effects/controllers/IFXX_ColorGrading.h"
#include "presentation/effects/controllers/IFXX_TiltShiftController.h"
#include "presentation/effects/controllers/IFXX_VignetteController.h"
#include "settings/storage/FieldTable.h"
#include "support/DesignerApp.h"

namespace {

using namespace Orivale3D::DesignStudio::IFX;
using TarvanicStudios::Features::ApplicationSettings::EnumField;
using TarvanicStudios::Features::ApplicationSettings::FieldInfo;
using TarvanicStudios::Features::ApplicationSettings::Record;

/// What one frame, played as the program plays it, did.
struct Frame {
    bool shown = false;
    int sceneRenders = 0;  ///< Of the cameras, as the frame loop counts them
};

struct StudioFrames : testing::Test {
    StudioFrames() {
        app.Settings().User_HBAORefreshMode = app.Settings().CapIFXHBAORefreshMode = IFXRefreshMode::Dynamic;
        app.BuildBranchingDesign(20);
    }

    void OpenStudio() {
        app.Find<TarvanicStudios::Orivale::Behaviours::AppModeController>().SetUpForPhotoStudio();
        Settle();
        DesignerApp::Find<IFXX_VignetteController>().SetIntensityAccessor(0.3F);
        DesignerApp::Find<IFXX_TiltShiftController>().SetBlurAreaAccessor(2);
        auto& grading = DesignerApp::Find<IFXX_ColorGrading>();
        grading.SwitchGrade(2);
        ASSERT_TRUE(app.WaitUntil([&] { return !grading.IsAnimating(); }));
        Settle();
    }

    void Settle() {
        app.WaitForCamera();
        app.Play(60);
    }

    Frame PlayOne() {
        const uint64_t shown = Kiln::Redraw::DrawnFrameCount();
        app.Play();
        const bool wasShown = Kiln::Redraw::DrawnFrameCount() > shown;
        app.Skip();  // which tells what the frame before it drew
        return {wasShown, Kiln::Redraw::CamerasDrewLastFrame() ? 1 : 0};
    }

    DesignerApp app;
};

// Each screenshot is compared with a frame drawn afresh, so a stale effect fails the test by itself.
TEST_F(StudioFrames, AChangeToAnEffectAloneRunsTheEffectsOverTheKeptPictureOfTheScene) {
    OpenStudio();
    ASSERT_TRUE(DesignerApp::Find<HBAO>().IsActiveAndEnabled());
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a step of the grade's cross-fade", [] { DesignerApp::Find<ColorGradeEffect>().m_BlendAmount = 0.5F; }},
        {"the vignette", [] { DesignerApp::Find<VignetteSimple>().intensity = 0.6F; }},
        {"the tilt shift's blur area", [] { DesignerApp::Find<TiltShiftEffect>().m_BlurArea = 4; }},
        {"the occlusion's strength",
         [] { DesignerApp::Find<HBAO>().m_AOSettings.Modify([](HBAO::AOSettings& ao) { ao.intensity = 3; }); }},
        {"the occlusion's view",
         [] {
             DesignerApp::Find<HBAO>().m_GeneralSettings.Modify(
                 [](HBAO::GeneralSettings& general) { general.showType = HBAO::ShowType::AOOnly; });
         }},
    };
    for (const auto& [name, change] : changes) {
        Settle();
        const Kiln::Bitmap before = app.Screenshot();
        change();
        const Frame frame = PlayOne();
        EXPECT_TRUE(frame.shown) << name;
        EXPECT_EQ(frame.sceneRenders, 0) << name << " drew the scene again";
        EXPECT_NE(app.Screenshot().rgba, before.rgba) << name << " shows";
    }
    // What the scene shows still draws it.
    Kiln::Camera::Main()->m_FieldOfView = 40;
    EXPECT_EQ(PlayOne().sceneRenders, 1);
}

TEST_F(StudioFrames, ALargerCaptureAndASettingThatThePictureDoesNotShowDrawNoFrameOfTheirOwn) {
    OpenStudio();
    auto captured = std::make_shared<Kiln::Bitmap>();
    Kiln::Graphics::CaptureScreen(2, [captured](const Kiln::Bitmap& picture) { *captured = picture; });
    EXPECT_FALSE(PlayOne().sceneRenders);
    EXPECT_EQ(captured->width, 2 * app.Screenshot().width);
    for (int rest = 0; rest < 4; ++rest) EXPECT_FALSE(PlayOne().shown) << "a frame after the capture";

    Settle();
    const Record settings{app.Settings()};
    const auto field = std::ranges::find(settings.fields, "DeveloperModeDeviceEmulation", &FieldInfo::name);
    ASSERT_NE(field, settings.fields.end());
    std::get<EnumField>(settings.ValueOf(*field)).Set(3);
    EXPECT_FALSE(PlayOne().shown);

    // A part of a watched value, changed through the developer inspector's table, asks for what the value does.
    Settle();
    const Kiln::Bitmap before = app.Screenshot();
    const Record occlusion = TarvanicStudios::Features::DeveloperPanels::RecordOf(DesignerApp::Find<HBAO>());
    const auto general = std::ranges::find(occlusion.fields, "m_GeneralSettings", &FieldInfo::name);
    ASSERT_NE(general, occlusion.fields.end());
    const Record parts = general->open(occlusion.object);
    const auto view = std::ranges::find(parts.fields, "showType", &FieldInfo::name);
    ASSERT_NE(view, parts.fields.end());
    std::get<EnumField>(parts.ValueOf(*view)).Set(static_cast<int>(HBAO::ShowType::AOOnly));
    const Frame frame = PlayOne();
    EXPECT_TRUE(frame.shown);
    EXPECT_EQ(frame.sceneRenders, 0) << "the occlusion's view runs the effects alone";
    EXPECT_NE(app.Screenshot().rgba, before.rgba);
}

TEST_F(StudioFrames, TheCheckFailsAChangeThatAsksForNoFrame) {
    OpenStudio();
    const std::pair<const char*, std::function<void()>> forgotten[] = {
        {"an effect's", [] { DesignerApp::Find<TiltShiftEffect>().m_BlurArea.Unwatched() = 5; }},
        {"the scene's", [] { Kiln::Camera::Main()->m_FieldOfView.Unwatched() = 30; }},
    };
    for (const auto& [name, plant] : forgotten) {
        Settle();
        plant();
        SCOPED_TRACE(name);
        // Frames at rest are drawn aside now and then, the longer the rest the more rarely.
        EXPECT_NONFATAL_FAILURE(app.Play(128), "differs from one drawn afresh");
        Kiln::RequestRedraw();
    }
}

}  // namespace
