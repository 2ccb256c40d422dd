/*
 * Shows a design's construction as a time lapse and checks what is drawn at a given moment, how
 * the camera's keys behave and which pictures a recording leaves on disk. Start stores the pacing,
 * builds the atoms and enables the manager, which from then on shows single atoms in place of the
 * combined containers. The player scrubs, plays and records on top of that manager. A recording
 * runs over several frames, so tests wait until the main camera draws to the screen again before
 * they read the files.
 */
#include <gmock/gmock.h>

#include "editor/combiner/PrimitiveContainer.h"
#include "editor/project/AppModeController.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/paths/DirectoryUtils.h"
#include "presentation/capture/ScreenShotManager.h"
#include "presentation/recorders/TimeLapseRecorderStandalone.h"
#include "presentation/timelapse/TimeLapseManager.h"
#include "presentation/timelapse/TimeLapsePlayer.h"
#include "support/DesignerApp.h"

namespace {

using namespace Tarvanic::Orivale::TimeLapse;
using namespace testing;
using TarvanicStudios::Orivale::Behaviours::AppModeController;

struct TimeLapse : Test {
    /// One atom a frame, then a second's rest.
    void Start(int atoms, int framesPerSecond = 30) {
        // The pacing is stored before the manager is enabled, because the time lapse is worked out
        // from these settings. A later change needs InitialiseTimeLapse, as the test of zero rates
        // does.
        auto& settings = app.Settings();
        settings.WatchUseFixedFrameCount = false;
        settings.WatchFixedFramerate = framesPerSecond;
        settings.WatchPerFrameEndDelay = 1;
        if (atoms > 0) app.BuildBranchingDesign(atoms);
        app.Skip();
        manager.SetEnabled(true);
    }
    static std::size_t ContainersDrawn() {
        std::size_t drawn = 0;
        for (const Kiln::MeshRenderer* renderer : Kiln::FindComponents<Kiln::MeshRenderer>()) {
            // Adds one for each enabled renderer with the container's tag. Zero means that the
            // combined shapes are hidden and only single atoms can show.
            drawn += renderer->IsEnabled() && renderer->Object().Tag() == PrimitiveContainer::kTag;
        }
        return drawn;
    }
    // Counts atoms whose own renderer is on. An atom that is drawn as part of a container does not
    // count, so outside the time lapse the number is low although the whole design is visible.
    static int AtomsShown() {
        return static_cast<int>(std::ranges::count_if(DesignerApp::Atoms(), [](const auto* atom) {
            return atom->template GetComponent<Kiln::MeshRenderer>()->IsEnabled();
        }));
    }
    std::span<const Kiln::Curve::Key> Keys(TimeLapseAnimation::Channel channel = TimeLapseAnimation::kPan) const {
        return manager.Animation().Curve(channel).Keys();
    }
    // Searches the export folder with all its subfolders, since each recorder writes into a folder
    // of its own. Names come without their extension, while the full paths can be read as files.
    std::vector<std::string> Frames(bool namesOnly = true) const {
        return TarvanicStudios::Core::IO::DirectoryUtils::GetFileListFromAllDirectories(
            (app.DataFolder() / "ExportedVideoFrames").string(), "*.png", true, namesOnly);
    }
    bool IsBackOnScreen() const {
        // While recording, the main camera may be off or draw into a target, so the recording flag
        // alone would not show that the screen is back.
        return !player.IsRecording() && Kiln::Camera::Main()->IsEnabled() && !Kiln::Camera::Main()->m_Target;
    }

    // The app comes first because the two references below are looked up in it. A recorded picture
    // has this width unless it is enlarged.
    DesignerApp app{Kiln::Device::Desktop(), {320, 200}};
    TimeLapseManager& manager = app.Find<TimeLapseManager>();
    TimeLapsePlayer& player = app.Find<TimeLapsePlayer>();
};

TEST_F(TimeLapse, ShowsNoAtomAtFirstAndAllFromTheConstructionTimeOn) {
    Start(300);
    // 300 atoms at 30 a second take 10 seconds, and the rest adds 1.
    EXPECT_NEAR(manager.VideoLength(), 11, 0.05);
    EXPECT_EQ(Keys().size(), 13U);
    // At 4.99 seconds 149.7 frames have passed and 150 atoms show. From 10 seconds on the number
    // stays at 300 through the rest.
    for (const auto& [time, shown] : {std::pair{0.0F, 0}, {4.99F, 150}, {10.01F, 300}, {11.0F, 300}}) {
        manager.SetTimeLapseFrame(time);
        EXPECT_EQ(AtomsShown(), shown) << time;
        EXPECT_EQ(ContainersDrawn(), 0U);
    }
    // The camera has to end farther away than it began, as the design grows.
    EXPECT_GT(Keys(TimeLapseAnimation::kZoomDistance).back().value, Keys(TimeLapseAnimation::kZoomDistance)[0].value);

    manager.SetEnabled(false);
    EXPECT_GT(ContainersDrawn(), 0U);
    EXPECT_LT(AtomsShown(), 16) << "the combiner draws them again";
    EXPECT_TRUE(app.Orbit().m_ClampCameraRotation);
}

TEST_F(TimeLapse, AThumbnailTakenMeanwhileHasTheWholeDesign) {
    Start(60);
    manager.SetTimeLapseFrame(0.49F);
    // The set-up brings back the whole design for the picture. Restoring has to return to the same
    // moment: 0.49 seconds at 30 atoms a second is 14.7, so 15 of the 60 show.
    app.Find<ScreenShotManager>().SaveFileModeSetUp();
    EXPECT_GT(ContainersDrawn(), 0U);
    app.Find<ScreenShotManager>().SaveFileModeRestore(false, false);
    EXPECT_EQ(ContainersDrawn(), 0U);
    EXPECT_EQ(AtomsShown(), 15);

    // The atoms vanish while the time lapse still runs. Moving in time and switching it off must
    // then get by without them, which is all that is checked here.
    app.Design().DeleteAllCreationAtoms();
    app.Skip();
    manager.SetTimeLapseFrame(2);
    manager.SetEnabled(false);
}

TEST_F(TimeLapse, AnEmptyDesignAndZeroRatesStayFinite) {
    // These extremes are set before Start, so that they already count when the time lapse is first
    // worked out.
    app.Settings().WatchPerFramePitchStep = -500;
    manager.m_NumQuanitzedKeyFrames = 0;
    player.m_FrameRate = 0;
    Start(0, 0);
    EXPECT_EQ(Keys(TimeLapseAnimation::kPitch).back().value, 0);

    // With neither atoms nor a rest, nothing is left to give the time lapse a length. Adding a
    // key, playing and recording must all still come to an end.
    app.Settings().WatchPerFrameEndDelay = 0;
    manager.InitialiseTimeLapse();
    player.ButtonAddKeyframe();
    player.ButtonPlayerPlay();
    app.Skip(2);
    player.ButtonMakeRecording();
    EXPECT_TRUE(app.WaitUntil([&] { return IsBackOnScreen(); }, 1));
    // One sum covers both values, since an infinite or undefined part makes the sum so too.
    EXPECT_TRUE(std::isfinite(app.Orbit().m_Pan + player.m_TimeLineSlider->Value()));
}

TEST_F(TimeLapse, ScrubbingSnapsTheKnobAKeyReplacesItsTwinAndPlaybackWraps) {
    Start(30);
    player.m_TimeLineSlider->SetValue(0.37F);
    // Only the knob goes to 0.3. The picture stays at 0.37 of 2 seconds, which is about 22 atoms,
    // where 0.3 would show 18.
    EXPECT_FLOAT_EQ(player.m_TimeLineSlider->Value(), 0.3F);
    EXPECT_NEAR(AtomsShown(), 0.37 * manager.VideoLength() * 30, 1);

    player.ButtonAddKeyframe();
    const std::size_t keys = Keys().size();
    app.Orbit().m_Pan = 123;
    player.ButtonAddKeyframe();
    // The number was taken from the pan and is compared with another channel, so the channels must
    // hold equally many keys. The second key fell on the time of the first and took its place.
    EXPECT_EQ(Keys(TimeLapseAnimation::kPositionZ).size(), keys);
    // Going to the start first moves the camera away, so the 123 read afterwards comes from the
    // key and not from the assignment above.
    manager.SetTimeLapseFrame(0);
    manager.SetTimeLapseFrame(0.3F * manager.VideoLength());
    EXPECT_FLOAT_EQ(app.Orbit().m_Pan, 123);

    // Playback goes on from 0.6 seconds. After 1 second it stands at 1.6, in the rest, with all 30
    // atoms. After 0.7 more it has passed the end at 2 and stands near 0.3, with about 9.
    player.ButtonPlayerPlay();
    app.Wait(1);
    EXPECT_EQ(AtomsShown(), 30);
    app.Wait(0.7);
    EXPECT_LT(AtomsShown(), 15);
}

TEST_F(TimeLapse, ARecordingWritesItsNumberedFramesUpToTheMaximum) {
    Start(30);
    player.m_FrameRate = 2;
    // Two seconds at 2 frames a second give more than 3 frames. The limit holds back the files,
    // not the run, so the frame index still passes 3.
    player.m_Recording.exportMaxFrames = 3;
    player.ButtonMakeRecording();
    EXPECT_FALSE(manager.m_TimeLapseCanvas->IsActive());
    ASSERT_TRUE(app.WaitUntil([&] { return IsBackOnScreen(); }));
    EXPECT_TRUE(manager.m_TimeLapseCanvas->IsActive());
    EXPECT_GT(player.m_ScreenRecorder->Frames().FrameIndex(), 3) << "it ran on to the end";
    EXPECT_THAT(player.m_ScreenRecorder->Frames().TargetDirectory(), EndsWith("_AA4/"));
    ASSERT_THAT(Frames(), ElementsAre("Frame_000000", "Frame_000001", "Frame_000002"));

    const auto picture = [&](int frame) { return *Kiln::ImageCodec::Decode(*Kiln::Files::Read(Frames(false)[frame])); };
    EXPECT_EQ(picture(0).width, 320);
    EXPECT_NE(picture(0).rgba, picture(2).rgba);
}

TEST_F(TimeLapse, AFullDiskOrTheEndOfTheTimeLapseStopsARecordingOnce) {
    Start(30);
    player.ButtonMakeRecording();
    app.Skip(2);
    app.Platform().m_DiskIsFull = true;
    // Several frames go by on the full disk, yet the failure may be logged only once.
    app.Skip(3);
    EXPECT_NO_THROW(TestApp::Shown("Message Dialog")) << "the user is told";
    EXPECT_TRUE(IsBackOnScreen());
    EXPECT_EQ(app.CountLogged("No space left"), 1);

    app.Platform().m_DiskIsFull = false;
    player.ButtonMakeRecording();
    // Switching the time lapse off in the middle has to end the recording too. The canvas stays
    // hidden this time, as there is no time lapse to return to.
    manager.SetEnabled(false);
    app.Skip(2);
    EXPECT_TRUE(IsBackOnScreen());
    EXPECT_FALSE(manager.m_TimeLapseCanvas->IsActive());
    EXPECT_EQ(app.CountLogged("before its recording was complete"), 1);
}

/// How many pixels are darker than in `plain`, by more than what rounding can do.
int Darkened(const Kiln::Bitmap& picture, const Kiln::Bitmap& plain) {
    constexpr int by = 8;
    int darker = 0;
    // Steps over whole pixels and so compares red alone. With 100 in the plain picture, 91 counts
    // as darker and 92 does not. Both pictures must have the same size, as one index serves both.
    for (std::size_t i = 0; i < picture.rgba.size(); i += Kiln::Bitmap::kChannels)
        darker += plain.rgba[i] > picture.rgba[i] + by;
    return darker;
}

TEST_F(TimeLapse, EachMomentAndEachRecordedFrameHasItsOwnOcclusion) {
    using Orivale3D::DesignStudio::IFX::IFXRefreshMode;
    using TarvanicStudios::Features::ApplicationSettings::eInteractionQuality;
    const auto setOcclusion = [&](IFXRefreshMode mode) {
        // The user's choice and the cap are set together, so that neither holds the other back.
        app.Settings().User_HBAORefreshMode = app.Settings().CapIFXHBAORefreshMode = mode;
        app.Step(2);
    };
    const auto firstRecordedFrame = [&] {
        player.ButtonMakeRecording();
        EXPECT_TRUE(app.WaitUntil([&] { return IsBackOnScreen(); }));
        auto frame = *Kiln::ImageCodec::Decode(*Kiln::Files::Read(Frames(false).at(0)));
        // Cleared after each recording, so that the first file found next time belongs to the next
        // recording.
        std::filesystem::remove_all(app.DataFolder() / "ExportedVideoFrames");
        return frame;
    };
    // Pinned, or on a slow machine every jump of the view would switch the effects off and on, and so refresh them.
    app.Settings().User_InteractionQuality = app.Settings().CapInteractionQuality = eInteractionQuality::High;
    player.m_Recording.exportMaxFrames = 1;
    app.BuildBranchingDesign(60);
    app.Find<AppModeController>().SetUpForPhotoStudio();
    app.WaitForCamera();
    app.Wait(2);  // for the profiler, which would choose by the speed of this machine
    setOcclusion(IFXRefreshMode::Dynamic);
    app.Screenshot();  // whose occlusion has the whole design

    manager.SetEnabled(true);
    const Kiln::Bitmap start = app.Screenshot();
    const Kiln::Bitmap recorded = firstRecordedFrame();
    // The same moment without occlusion is the plain picture. Occlusion left over from the whole
    // design would have darkened the pictures taken before.
    setOcclusion(IFXRefreshMode::Never);
    manager.SetTimeLapseFrame(0);
    EXPECT_LT(Darkened(start, app.Screenshot()), 20) << "no shape shows yet, nor its shadow";
    EXPECT_LT(Darkened(recorded, firstRecordedFrame()), 1500) << "only the first shape's own";
}

TEST_F(TimeLapse, TheScreenRecordersWriteTheScreen) {
    auto& screen = player.Object().AddComponent<ScreenRecorderCaptureScreen>();
    screen.m_CamMainView = Kiln::Camera::Main();
    screen.m_CamVideoOverlay = player.m_ScreenRecorder->m_CamVideoOverlay;
    screen.m_AppModeController = app.Find<AppModeController>();
    // Limited to one frame but called for two, so this recorder must leave a single file, while
    // the other one writes both of its frames.
    screen.InitialiseRecorder("A", {.exportMaxFrames = 1});
    TimeLapseRecorderStandalone standalone{app.Find<AppModeController>()};
    standalone.InitialiseRecorder("B");
    standalone.BeginRecording(2);
    for (int frame = 0; frame < 2; ++frame) {
        screen.RecordScreenFrame();
        standalone.FrameRecord();
        app.Step();
    }
    screen.DeinitialiseRecorder();
    standalone.EndRecording();
    ASSERT_THAT(Frames(false), ElementsAre(EndsWith("A_CS/Frame_000000.png"), EndsWith("B/Frame_000000.png"), _));
    // The second path is the first picture of B, recorded at a scale of 2: twice the 320 of the
    // screen.
    EXPECT_EQ(Kiln::ImageCodec::Decode(*Kiln::Files::Read(Frames(false)[1]))->width, 640);
}

}  // namespace
