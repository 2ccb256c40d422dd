/*
 * Plays the designer app frame by frame and checks which frames reach the screen, which of them
 * draw the scene again and which only rerun the image effects over the kept picture. The fixture
 * builds a design of twenty atoms; the tests then enter the photo studio, let the picture come to
 * rest and make a change. What a frame did is learned in two ways: from counters read around a
 * single played frame, and from a component that logs the previous frame in its own update. The
 * rest beforehand matters, because frames still owed to an earlier change would be taken for the
 * new one's.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "devtools/panels/inspectors/InspectableTypes.h"
#include "editor/project/AppModeController.h"
#include "engine/core/Redraw.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "foundation/time/TimeEx.h"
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

constexpr int kNoir = 7;

/// What each frame drew, and the grade's blend amount that it drew with, as the frame after it finds them.
class FrameLog : public Kiln::Component {
public:
    struct Drawn {
        bool shown = false;
        bool afresh = false;
        float blend = 0;
    };
    // Grows by one entry per update until a test clears it. An entry describes the frame before
    // the update that wrote it, so the last frame played is not in it yet.
    std::vector<Drawn> m_Frames;

private:
    void OnUpdate() override {
        m_Frames.push_back({Kiln::Redraw::LastFrameShown(), Kiln::Redraw::CamerasDrewLastFrame(),
                            DesignerApp::Find<ColorGradeEffect>().m_BlendAmount});
    }
};

/// What one frame, played as the program plays it, did.
struct Frame {
    bool shown = false;
    int sceneRenders = 0;  ///< Of the cameras, as the frame loop counts them
};

struct StudioFrames : testing::Test {
    StudioFrames() {
        // The user's choice and the cap get the same mode, so the outcome does not hang on how the
        // two are combined.
        app.Settings().User_HBAORefreshMode = app.Settings().CapIFXHBAORefreshMode = IFXRefreshMode::Dynamic;
        app.BuildBranchingDesign(20);
    }

    // Returns without waiting, for tests that look at the studio's very first frames; OpenStudio
    // is for those that need a picture at rest.
    static void EnterStudio() {
        DesignerApp::Find<TarvanicStudios::Orivale::Behaviours::AppModeController>().SetUpForPhotoStudio();
    }

    // Gives the vignette, the tilt shift and the grade values of their own through their
    // controllers, then waits for the grade's fade to end. A failed assertion in here leaves only
    // this function; the calling test goes on.
    void OpenStudio() {
        EnterStudio();
        Settle();
        DesignerApp::Find<IFXX_VignetteController>().SetIntensityAccessor(0.3F);
        DesignerApp::Find<IFXX_TiltShiftController>().SetBlurAreaAccessor(2);
        auto& grading = DesignerApp::Find<IFXX_ColorGrading>();
        grading.SwitchGrade(2);
        ASSERT_TRUE(app.WaitUntil([&] { return !grading.IsAnimating(); }));
        Settle();
    }

    // The camera comes first, since it may still be moving; the sixty frames after it let what
    // remains run out.
    void Settle() {
        app.WaitForCamera();
        app.Play(60);
    }

    /// Once the occlusion's profiler has chosen.
    void WithoutOcclusion() {
        Settle();
        app.Settings().User_HBAORefreshMode = app.Settings().CapIFXHBAORefreshMode = IFXRefreshMode::Never;
        app.Play();
    }

    /// Plays frames until the grade's cross-fade ends.
    void PlayTheFade() {
        const auto& grading = DesignerApp::Find<IFXX_ColorGrading>();
        // The limit of 100 frames turns a fade that never ends into a failed assertion instead of
        // a hang. At 0.1 s a frame it allows ten seconds.
        for (int frame = 0; frame < 100 && grading.IsAnimating(); ++frame) app.Play();
        ASSERT_FALSE(grading.IsAnimating());
    }

    // Compares the count of drawn frames before and after one played frame, then skips one more to
    // ask whether the cameras drew. Each call therefore advances the app by two frames. The scene
    // renders come out as 0 or 1, not as a true count.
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
    // Each change goes straight to the effect and past the controllers, so the change of the value
    // itself has to ask for the frame.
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
    // The changes are not undone and pile up from case to case, so each case settles and takes its
    // own picture to compare with.
    for (const auto& [name, change] : changes) {
        Settle();
        const Kiln::Bitmap before = app.Screenshot();
        change();
        const Frame frame = PlayOne();
        EXPECT_TRUE(frame.shown) << name;
        EXPECT_EQ(frame.sceneRenders, 0) << name << " drew the scene again";
        // A frame could be shown without scene renders and still have applied nothing; only a
        // different picture proves that the effect ran.
        EXPECT_NE(app.Screenshot().rgba, before.rgba) << name << " shows";
    }
    // What the scene shows still draws it.
    Kiln::Camera::Main()->m_FieldOfView = 40;
    // The counterpart to the zeros above: a new field of view must give 1, which shows that the
    // measure can tell the two apart.
    EXPECT_EQ(PlayOne().sceneRenders, 1);
}

TEST_F(StudioFrames, AStoredGradeFadesInFromTheStudiosFirstFrameAndTheSamplesWaitForIt) {
    auto& settings = app.Settings();
    // Stored before the studio opens, so that entering it starts the fade and no switch of the
    // grade is needed.
    settings.IFX_ColourGradingIndex = kNoir;
    app.m_FrameSeconds = 0.1;  // slow enough that four samples decide
    WithoutOcclusion();
    // Added before the studio is entered; otherwise its first frame would be missing from the log.
    const auto& log = Kiln::CreateObject("Frames").AddComponent<FrameLog>();
    EnterStudio();
    PlayTheFade();
    app.Play(60);

    // Nothing should be drawn while the picture rests, so the first shown entry is taken for the
    // studio's first frame.
    const auto first = std::ranges::find_if(log.m_Frames, &FrameLog::Drawn::shown);
    ASSERT_NE(first, log.m_Frames.end());
    EXPECT_TRUE(first->afresh);
    EXPECT_LT(first->blend, 1) << "the fade begins in the studio's first frame";
    // The blend amount falls from 1 to 0 as the new grade takes over. The search compares exactly,
    // so the fade has to end on 0 itself and not merely close to it.
    const auto faded = std::ranges::find(log.m_Frames, 0.0F, &FrameLog::Drawn::blend);
    ASSERT_NE(faded, log.m_Frames.end());
    // The first frame is left out because it alone draws the scene; from the next one up to the
    // end of the fade, each must be shown and reuse the scene's picture.
    for (auto frame = first + 1; frame <= faded; ++frame) {
        EXPECT_TRUE(frame->shown && !frame->afresh) << "a step of the fade that ran more than the effects";
    }
    // Then the frames for the samples, until the fourth slow one turns the quality; the first is not a sample.
    EXPECT_EQ(std::ranges::count(faded + 1, log.m_Frames.end(), true, &FrameLog::Drawn::afresh), 4);
    EXPECT_EQ(settings.CapInteractionQuality, TarvanicStudios::Features::ApplicationSettings::eInteractionQuality::Off);
    // The last thirty of the sixty frames played after the fade must show nothing, which means
    // that the sampling has ended and the app rests again.
    EXPECT_TRUE(std::ranges::none_of(log.m_Frames.end() - 30, log.m_Frames.end(), &FrameLog::Drawn::shown));
}

TEST_F(StudioFrames, AGradeChosenFromNaturalFadesInOverItsWholeTimeAndEachGradeRunsTheEffectsAlone) {
    using TarvanicStudios::Features::ApplicationSettings::eInteractionQuality;
    auto& settings = app.Settings();
    settings.User_InteractionQuality = settings.CapInteractionQuality = eInteractionQuality::High;
    WithoutOcclusion();
    EnterStudio();
    Settle();
    auto& grading = DesignerApp::Find<IFXX_ColorGrading>();
    auto& log = Kiln::CreateObject("Frames").AddComponent<FrameLog>();
    // Switches to a grade with an empty log, so the entries belong to this switch alone. The two
    // frames after the fade are needed because a frame is logged only by the update that follows
    // it.
    const auto cross = [&](int grade) {
        log.m_Frames.clear();
        grading.SwitchGrade(grade);
        PlayTheFade();
        app.Play(2);
        for (const FrameLog::Drawn& frame : log.m_Frames) {
            EXPECT_FALSE(frame.afresh) << "on the way to grade " << grade;
        }
    };
    // A grade tried and left leaves the blend amount as it was shown, with nothing on the camera.
    cross(2);
    cross(0);
    // These two assertions secure the starting point for the next switch: an amount left below 1
    // and no effects on the camera. A fade that went on from that leftover would show too few
    // steps below.
    ASSERT_LT(DesignerApp::Find<ColorGradeEffect>().m_BlendAmount, 1);
    ASSERT_FALSE(Kiln::Camera::Main()->HasImageEffects());

    cross(kNoir);
    // The steps in which more of the grade shows, from none.
    int growing = 0;
    bool waning = false;
    // Starts at 1, where none of the new grade shows. Shown amounts of 1, 0.8, 0.5 and 0 would
    // count three growing steps; an amount above the one before it would set waning instead.
    float blend = 1;
    for (const FrameLog::Drawn& frame : log.m_Frames) {
        if (!frame.shown) continue;
        growing += frame.blend < blend ? 1 : 0;
        waning |= frame.blend > blend;
        blend = frame.blend;
    }
    EXPECT_FALSE(waning) << "the neutral grade faded out first";
    // The time that one frame adds to the fade, taken as the smaller of the frame's length and the
    // app's own limit.
    const float step =
        std::min(static_cast<float>(app.m_FrameSeconds), TarvanicStudios::Core::Utilities::TimeEx::MaxFramerate());
    // The growing steps times their length must come within one and a half steps of the whole
    // duration. With steps of 0.02 s and a duration of 1 s, 49 to 51 steps pass and 48 fail.
    EXPECT_NEAR(static_cast<float>(growing) * step, grading.m_BlendDuration, 1.5F * step);
}

TEST_F(StudioFrames, ALargerCaptureAndASettingThatThePictureDoesNotShowDrawNoFrameOfTheirOwn) {
    OpenStudio();
    auto captured = std::make_shared<Kiln::Bitmap>();
    // The callback holds its own share of the bitmap, so the picture it writes to lives as long as
    // the callback does.
    Kiln::Graphics::CaptureScreen(2, [captured](const Kiln::Bitmap& picture) { *captured = picture; });
    EXPECT_FALSE(PlayOne().sceneRenders);
    EXPECT_EQ(captured->width, 2 * app.Screenshot().width);
    for (int rest = 0; rest < 4; ++rest) EXPECT_FALSE(PlayOne().shown) << "a frame after the capture";

    Settle();
    const Record settings{app.Settings()};
    const auto field = std::ranges::find(settings.fields, "DeveloperModeDeviceEmulation", &FieldInfo::name);
    // Fields are looked up by name, so a renamed one stops the test here and not at the
    // dereference below.
    ASSERT_NE(field, settings.fields.end());
    std::get<EnumField>(settings.ValueOf(*field)).Set(3);
    EXPECT_FALSE(PlayOne().shown);

    // A part of a watched value, changed through the developer inspector's table, asks for what the value does.
    Settle();
    const Kiln::Bitmap before = app.Screenshot();
    const Record occlusion = TarvanicStudios::Features::DeveloperPanels::RecordOf(DesignerApp::Find<HBAO>());
    const auto general = std::ranges::find(occlusion.fields, "m_GeneralSettings", &FieldInfo::name);
    ASSERT_NE(general, occlusion.fields.end());
    // The general settings are watched as one value. Opening the field gives a record of its
    // parts, and a write to one part has to count as a change of the whole.
    const Record parts = general->open(occlusion.object);
    const auto view = std::ranges::find(parts.fields, "showType", &FieldInfo::name);
    ASSERT_NE(view, parts.fields.end());
    std::get<EnumField>(parts.ValueOf(*view)).Set(static_cast<int>(HBAO::ShowType::AOOnly));
    const Frame frame = PlayOne();
    EXPECT_TRUE(frame.shown);
    EXPECT_EQ(frame.sceneRenders, 0) << "the occlusion's view runs the effects alone";
    EXPECT_NE(app.Screenshot().rgba, before.rgba);
}

// Tests the check that the other tests lean on. Unwatched gives access to a value past its watch,
// so no frame is asked for, and the comparison inside Play has to notice the stale picture.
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
        // Brings the picture up to date with the planted value; otherwise the same difference
        // could fail again in the next case or after the test.
        Kiln::RequestRedraw();
    }
}

}  // namespace
