#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/kit/Controls.h"
#include "devtools/panels/DevPanelSystemManager.h"
#include "devtools/widgets/FramerateOverlay.h"
#include "editor/project/AppModeController.h"
#include "editor/project/TrophyProject.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/core/Redraw.h"
#include "engine/input/Input.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/scene/Routine.h"
#include "presentation/capture/ScreenShotManager.h"
#include "presentation/effects/ColorGradeEffect.h"
#include "presentation/effects/HBAO.h"
#include "presentation/effects/TiltShiftEffect.h"
#include "presentation/effects/controllers/IFXX_Background.h"
#include "presentation/effects/controllers/IFXX_ColorGrading.h"
#include "presentation/effects/controllers/IFXX_MirrorController.h"
#include "presentation/effects/controllers/IFXX_TiltShiftController.h"
#include "presentation/effects/controllers/IFXX_VignetteController.h"
#include "presentation/timelapse/TimeLapseManager.h"
#include "presentation/timelapse/TimeLapsePlayer.h"
#include "support/DesignerApp.h"
#include "ui/settings/UserSettings.h"

namespace {

using namespace testing;
using namespace Orivale3D::DesignStudio::IFX;
using Tarvanic::Orivale::TimeLapse::TimeLapseManager;
using Tarvanic::Orivale::TimeLapse::TimeLapsePlayer;
using TarvanicStudios::Features::IMGUISupport::IMGUIWidgets_InstanceFramerate;

/// Frames that the program would draw over this many frames.
int DrawnOver(TestApp& app, int frames) {
    const uint64_t before = Kiln::Redraw::DrawnFrameCount();
    app.Play(frames);
    return static_cast<int>(Kiln::Redraw::DrawnFrameCount() - before);
}

/// Plays a frame, and more until `ended` holds, and expects each of them drawn. Returns how many there were.
int ExpectEachDrawnUntil(TestApp& app, const std::function<bool()>& ended, double seconds = 20) {
    int frames = 0;
    for (const int most = static_cast<int>(seconds / TestApp::kFrameSeconds); frames < most; ++frames) {
        if (frames > 0 && ended()) break;
        EXPECT_EQ(DrawnOver(app, 1), 1) << "frame " << frames;
    }
    EXPECT_TRUE(ended());
    return frames;
}

/// A tap as the program sees it, with every frame drawn as needed.
void PlayTap(TestApp& app, Kiln::Vector2 position) {
    TestApp::Press(position);
    app.Play();
    TestApp::Release(position);
    app.Play();
}

/// Counts the renders of the main camera. Shared, since the subscription lasts until the app quits.
std::shared_ptr<int> CountCameraRenders() {
    auto renders = std::make_shared<int>(0);
    Kiln::Camera::Main()->Rendered.Subscribe(*Kiln::Camera::Main(), [renders] { ++*renders; });
    return renders;
}

struct FrameDrawing : Test {
    explicit FrameDrawing(Kiln::Vector2Int size = {800, 500}) : app(Kiln::Device::Desktop(), size) {}

    void Settle() {
        app.WaitForCamera();
        app.Play(60);
    }

    DesignerApp app;
};

TEST_F(FrameDrawing, ASettledDesignerDrawsNothingForAWholeSecond) {
    app.BuildBranchingDesign(200);
    Settle();
    EXPECT_EQ(DrawnOver(app, 30), 0);
}

TEST_F(FrameDrawing, ATapOnTheGroundDrawsTheNextFrameWithTheNewShapeInIt) {
    Settle();
    // Shared, since the subscription lasts until the app quits, after this body has ended.
    const auto shapesDrawn = std::make_shared<std::size_t>(0);
    Kiln::Camera::Main()->Rendered.Subscribe(app.Orbit(),
                                             [shapesDrawn] { *shapesDrawn = DesignerApp::Atoms().size(); });
    TestApp::Press(Kiln::Camera::Main()->WorldToScreen({0, 0, 0}));
    app.Play();
    TestApp::Release(Kiln::Camera::Main()->WorldToScreen({0, 0, 0}));
    int frames = 0;
    for (; DesignerApp::Atoms().empty() && frames < 30; ++frames) app.Play();
    ASSERT_EQ(DesignerApp::Atoms().size(), 1U);
    EXPECT_EQ(*shapesDrawn, 1U) << "the frame in which the shape appeared was drawn with it";
    Settle();
    EXPECT_EQ(DrawnOver(app, 30), 0);
}

/// Turns the time lapse on, at the rate of the frames played.
TimeLapsePlayer& OpenTimeLapse(DesignerApp& app) {
    app.Settings().WatchUseFixedFrameCount = false;
    app.Settings().WatchFixedFramerate = 30;
    DesignerApp::Find<TimeLapseManager>().SetEnabled(true);
    app.Play();
    return DesignerApp::Find<TimeLapsePlayer>();
}

/// Something that moves by itself for a while once started, and how it is started and watched until it ends.
struct Animation {
    const char* name;
    void (*play)(FrameDrawing&);
};

/// Each a test of its own, so that they run side by side, and on a small screen, since every frame of each is drawn.
struct EachFrameOf : FrameDrawing, WithParamInterface<Animation> {
    EachFrameOf() : FrameDrawing({400, 250}) {}
};

TEST_P(EachFrameOf, AnAnimationIsDrawnUntilItEnds) {
    app.BuildBranchingDesign(20);
    Settle();
    GetParam().play(*this);
}

const Animation kAnimations[] = {
    {"APanelsFade",
     [](FrameDrawing& test) {
         TestApp& app = test.app;
         PlayTap(app, TestApp::CentreOf(TestApp::Shown("help")));
         const auto panelShown = [] {
             const Kiln::SceneObject* panel = Kiln::FindByName("Quick Help");
             const auto groups =
                 panel ? panel->GetComponentsInChildren<Kiln::CanvasGroup>() : std::vector<Kiln::CanvasGroup*>{};
             return !groups.empty() &&
                    std::ranges::all_of(groups, [](const auto* group) { return group->Alpha() >= 1; });
         };
         EXPECT_GT(ExpectEachDrawnUntil(app, panelShown), 5);
         PlayTap(app, TestApp::CentreOf(TestApp::Shown("got it")));
         ExpectEachDrawnUntil(app, [] { return !Kiln::FindByName("Quick Help"); });
     }},
    {"TheCamerasEase",
     [](FrameDrawing& test) {
         DesignerApp& app = test.app;
         app.Orbit().m_TargetCameraDistance = app.Orbit().m_CamCurrentDistance * 2;
         EXPECT_GT(ExpectEachDrawnUntil(app, [&] { return !app.Orbit().IsViewPointChanging(); }), 5);
         test.Settle();
         EXPECT_EQ(DrawnOver(app, 30), 0);
     }},
    {"ATimeLapsesPlayback",
     [](FrameDrawing& test) {
         DesignerApp& app = test.app;
         TimeLapsePlayer& player = OpenTimeLapse(app);
         player.ButtonPlayerPlay();
         ASSERT_TRUE(player.IsPlaying());
         EXPECT_EQ(DrawnOver(app, 60), 60) << "it plays on";
         player.ButtonPlayerPlay();
         ASSERT_FALSE(player.IsPlaying());
         app.Play(30);
         EXPECT_EQ(DrawnOver(app, 30), 0);
     }},
    {"ATimeLapsesRecording",
     [](FrameDrawing& test) {
         DesignerApp& app = test.app;
         TimeLapsePlayer& player = OpenTimeLapse(app);
         player.m_FrameRate = 2;
         player.m_Recording.exportMaxFrames = 3;
         player.ButtonMakeRecording();
         ASSERT_TRUE(player.IsRecording());
         EXPECT_GT(ExpectEachDrawnUntil(app, [&] { return !player.IsRecording(); }), 3);
     }},
};

INSTANTIATE_TEST_SUITE_P(Animations, EachFrameOf, ValuesIn(kAnimations),
                         [](const TestParamInfo<Animation>& info) { return std::string(info.param.name); });

TEST_F(FrameDrawing, AResizeAModeSwitchAndTheDeveloperMenuEachDraw) {
    Settle();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"resize", [] { Kiln::Window::Current().RequestSize({700, 450}, false); }},
        {"mode switch", [&] { PlayTap(app, TestApp::CentreOf(TestApp::Shown("photo studio"))); }},
        {"developer menu",
         [] { TarvanicStudios::Features::DeveloperPanels::DevPanelSystemManager::Instance()->OpenMenu(); }},
    };
    for (const auto& [name, change] : changes) {
        Settle();
        ASSERT_EQ(DrawnOver(app, 30), 0) << name;
        change();
        EXPECT_GT(DrawnOver(app, 2), 0) << name;
    }
}

TEST_F(FrameDrawing, EachChangeToAStudioAtRestDrawsTheNextFrame) {
    using TarvanicStudios::Features::ApplicationSettings::eInteractionQuality;
    // Pinned, or the profilers would choose by the speed of this machine.
    app.Settings().User_InteractionQuality = app.Settings().CapInteractionQuality = eInteractionQuality::High;
    app.Settings().User_HBAORefreshMode = app.Settings().CapIFXHBAORefreshMode = IFXRefreshMode::Dynamic;
    app.BuildBranchingDesign(20);
    Settle();
    PlayTap(app, TestApp::CentreOf(TestApp::Shown("photo studio")));
    auto& vignette = DesignerApp::Find<IFXX_VignetteController>();
    auto& tiltShift = DesignerApp::Find<IFXX_TiltShiftController>();
    auto& grading = DesignerApp::Find<IFXX_ColorGrading>();
    vignette.SetIntensityAccessor(0.3F);
    tiltShift.SetBlurAreaAccessor(2);
    grading.SwitchGrade(2);
    ASSERT_TRUE(app.WaitUntil([&] { return !grading.IsAnimating(); }));
    ASSERT_TRUE(DesignerApp::Find<HBAO>().IsActiveAndEnabled());

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the vignette's colour", [&] { vignette.SetVignetteIsBlackAccessor(false); }},
        {"the vignette's amount", [&] { vignette.SetIntensityAccessor(0.5F); }},
        {"the tilt-shift mode", [&] { tiltShift.SetTiltShiftMode(TiltShiftEffect::Mode::IrisMode); }},
        {"the grade's strength", [&] { grading.SetGradeBlendTarget(0.4F); }},
        {"a tilt-shift field", [] { DesignerApp::Find<TiltShiftEffect>().m_MaxBlurSize = 12; }},
        {"the light's colour", [] { Kiln::FindComponent<Kiln::Light>()->m_Color = Kiln::Color{1, 0.3F, 0.2F}; }},
        {"the blur area", [] { DesignerApp::Find<TiltShiftEffect>().m_BlurArea = 8; }},
        {"the grade's choice",
         [&] {
             DesignerApp::Find<ColorGradeEffect>().m_LutTexture =
                 grading.m_ColorGradeAsset->m_ColorGradeData.at(6).m_ColorGradeLutTexture;
         }},
        {"the shadow's strength", [] { Kiln::FindComponent<Kiln::Light>()->m_ShadowStrength = 0.1F; }},
        {"the mirror's strength", [] { DesignerApp::Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(0.9F); }},
        {"the sky",
         [] {
             DesignerApp::Find<IFXX_Background>().SetEnvironmentMode(
                 static_cast<int>(TarvanicStudios::Features::ApplicationSettings::eEnvironmentMode::Skybox));
         }},
        {"the sky's blur", [] { DesignerApp::Find<IFXX_Background>().SetEnvironmentLodValue(0.9F); }},
        // Last, since it shows nothing but the occlusion.
        {"the occlusion's view",
         [] {
             DesignerApp::Find<HBAO>().m_GeneralSettings.Modify(
                 [](HBAO::GeneralSettings& general) { general.showType = HBAO::ShowType::AOOnly; });
         }},
    };
    for (const auto& [name, change] : changes) {
        Settle();
        ASSERT_EQ(DrawnOver(app, 30), 0) << "at rest before " << name;
        const Kiln::Bitmap before = app.Screenshot();
        change();
        EXPECT_EQ(DrawnOver(app, 1), 1) << name;
        EXPECT_TRUE(app.Screenshot().rgba != before.rgba) << name << " shows";
    }
}

/// Pixels in which two frames differ, within an area that no bar, panel or page covers.
int DifferingPixels(const Kiln::Bitmap& a, const Kiln::Bitmap& b, Kiln::Vector2Int from, Kiln::Vector2Int to) {
    int count = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const std::uint8_t* p = a.At(x, y);
            const std::uint8_t* q = b.At(x, y);
            count += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 6 ? 1 : 0;
        }
    }
    return count;
}

/// Some of the controls of the test below, from `first` up to `end`, or to the last with `kTheRest`.
struct Controls {
    const char* name;
    int first;
    int end;
};
constexpr int kTheRest = std::numeric_limits<int>::max();

/// Each slice of the controls a test of its own, so that they run side by side.
struct EachControlOf : FrameDrawing, WithParamInterface<Controls> {};

// Each control of the photo studio's panels, and each row of the options that changes the picture, moved at rest as a
// user moves it. Every frame is played as the program plays it, so each is also compared with one drawn afresh: a value
// that the picture reads but that asks for no frame when it changes leaves the picture as it was, and fails here. The
// controls before a slice are moved first, unchecked and undrawn, so that each is checked where the ones before it
// have left the picture.
TEST_P(EachControlOf, TheLooksPanelsAndOptionsDrawsTheChangeItMakes) {
    using TarvanicStudios::Features::ApplicationSettings::eInteractionQuality;
    app.Settings().User_InteractionQuality = app.Settings().CapInteractionQuality = eInteractionQuality::High;
    app.Settings().User_EnableBlurForPopups = false;
    app.BuildBranchingDesign(20);
    Settle();

    bool checked = false;
    const auto frame = [&] { checked ? app.Play() : app.Skip(); };
    const auto tap = [&](const std::string& path) {
        const Kiln::Vector2 at = TestApp::CentreOf(TestApp::Shown(path));
        TestApp::Press(at);
        frame();
        TestApp::Release(at);
        frame();
    };
    const auto drag = [&](const std::string& path, float share) {
        const Kiln::Rect track = Kiln::RectTransform::Of(TestApp::Shown(path)).ScreenRect();
        const Kiln::Vector2 from = track.Center();
        const Kiln::Vector2 to{track.x + share * track.width, from.y};
        TestApp::Press(from);
        frame();
        for (int step = 1; step <= 4; ++step) {
            TestApp::Move(Kiln::Lerp(from, to, static_cast<float>(step) / 4));
            frame();
        }
        TestApp::Release(to);
        frame();
    };
    const auto row = [&](const std::string& title, float value) {
        using Tarvanic::Orivale::UI::UserSettings::UserSetting;
        TestApp::Shown(title + " Row").GetComponentInChildren<UserSetting>()->SetValue(value);
    };
    struct Control {
        const char* name;
        /// The button that opens its panel, if another one than the last control's.
        const char* opens;
        std::function<void()> move;
    };
    const Control controls[] = {
        {"the materials' quality", "options", [&] { row("Material quality", 0); }},
        {"the background", nullptr, [&] { row("Background", 2); }},
        {"the pixel size", nullptr, [&] { row("Pixel size", 1.65F); }},
        {"the plain ground", "Tools/scene", [&] { tap("scene panel/plain"); }},
        {"the grid", nullptr, [&] { tap("scene panel/grid"); }},
        {"the shadow's strength", nullptr, [&] { drag("shadow panel/shadow", 0.9F); }},
        {"the mirror's strength", nullptr, [&] { drag("mirror floor panel/mirror floor", 0.2F); }},
        {"the sky", nullptr, [&] { tap("scene panel/sky"); }},
        {"the sky's blur", nullptr, [&] { drag("sky blur panel/sky blur", 0.9F); }},
        {"a grade", "Tools/grade", [&] { tap("grade panel/sepia"); }},
        {"another grade", nullptr, [&] { tap("grade panel/cool"); }},
        {"the grade's strength", nullptr, [&] { drag("grade panel/strength", 0.3F); }},
        {"the blur area", "Tools/tilt shift", [&] { drag("tilt shift panel/blur", 0.9F); }},
        {"the iris", nullptr, [&] { tap("tilt shift panel/iris"); }},
        {"the band", nullptr, [&] { tap("tilt shift panel/band"); }},
        {"the vignette's amount", "Tools/vignette", [&] { drag("vignette panel/amount", 0.9F); }},
        {"the light vignette", nullptr, [&] { tap("vignette panel/light"); }},
        {"the dark vignette", nullptr, [&] { tap("vignette panel/dark"); }},
    };
    // What no bar, panel or page covers: right of the panels in the studio, left of the options page.
    const auto picture = [](bool inStudio) {
        return inStudio ? std::pair{Kiln::Vector2Int{280, 40}, Kiln::Vector2Int{800, 500}}
                        : std::pair{Kiln::Vector2Int{60, 40}, Kiln::Vector2Int{545, 500}};
    };
    const int first = GetParam().first;
    const int end = std::min(GetParam().end, static_cast<int>(std::size(controls)));
    bool inStudio = false;
    for (int index = 0; index < end; ++index) {
        const auto& [name, opens, move] = controls[index];
        checked = index >= first;
        if (opens) {
            const std::string tool = opens;
            if (!inStudio && tool.starts_with("Tools/")) {
                app.Tap({150, 200});  // closes the options
                app.Wait(1);
                app.TapOn("photo studio");
                app.Wait(1.3);
                inStudio = true;
            } else if (inStudio) {
                app.Tap({700, 60});  // closes the panel
                app.Wait(1.3);
            }
            app.TapOn(tool);
            app.Wait(1.3);
        }
        if (!checked) {
            move();
            app.Wait(2);  // a grade's cross-fade ends within
            continue;
        }
        Settle();
        ASSERT_EQ(DrawnOver(app, 30), 0) << "at rest before " << name;
        const Kiln::Bitmap before = app.Screenshot();
        const uint64_t drawn = Kiln::Redraw::DrawnFrameCount();
        move();
        app.Play(60);  // a grade's cross-fade ends within
        EXPECT_GT(Kiln::Redraw::DrawnFrameCount(), drawn) << name;
        const auto [from, to] = picture(inStudio);
        EXPECT_GT(DifferingPixels(before, app.Screenshot(), from, to), 50) << name << " shows in the picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, EachControlOf,
                         Values(Controls{"TheMaterialsQuality", 0, 1}, Controls{"TheBackgroundAndPixelSize", 1, 3},
                                Controls{"TheGroundAndShadow", 3, 6}, Controls{"TheMirrorAndSky", 6, 9},
                                Controls{"TheGrades", 9, 12}, Controls{"TheTiltShift", 12, 15},
                                Controls{"TheVignette", 15, kTheRest}),
                         [](const TestParamInfo<Controls>& info) { return std::string(info.param.name); });

/// Reads the screen back once a frame has ended, as a share does.
struct ScreenReader : Kiln::Component {
    Kiln::Routine ReadAtTheEndOfTheFrame() {
        co_await Kiln::EndOfFrame{};
        read = Kiln::Graphics::ReadScreen();
    }
    Kiln::Bitmap read;
};

TEST_F(FrameDrawing, ACaptureOrAReadBackWhileNothingMovesComesOutRight) {
    app.BuildBranchingDesign(20);
    auto& reader = Kiln::CreateObject("Reader").AddComponent<ScreenReader>();
    const std::pair<const char*, std::function<const Kiln::Bitmap&()>> ways[] = {
        {"capture",
         [&]() -> const Kiln::Bitmap& {
             static Kiln::Bitmap captured;
             Kiln::Graphics::CaptureScreen(1, [&](const Kiln::Bitmap& picture) { captured = picture; });
             app.Play();
             return captured;
         }},
        {"read-back",
         [&]() -> const Kiln::Bitmap& {
             reader.StartRoutine(reader.ReadAtTheEndOfTheFrame());
             app.Play();
             return reader.read;
         }},
    };
    for (const auto& [name, take] : ways) {
        Settle();
        ASSERT_EQ(DrawnOver(app, 30), 0) << name;
        const Kiln::Bitmap taken = take();
        ASSERT_FALSE(taken.Empty()) << name;
        EXPECT_EQ(taken.rgba, app.Screenshot().rgba) << name << " is the same as a frame drawn afresh";
        EXPECT_TRUE(std::ranges::any_of(taken.rgba, [](std::uint8_t channel) { return channel > 40; })) << name;
    }
}

TEST_F(FrameDrawing, AnInterfaceChangeIsDrawnOverTheKeptPictureOfTheCameras) {
    app.BuildBranchingDesign(200);
    ASSERT_TRUE(app.Find<Tarvanic::Orivale::TrophyProject>().SaveTrophy("saved", false));  // the help would save it
    auto& reader = Kiln::CreateObject("Reader").AddComponent<ScreenReader>();
    const auto screen = [&] {
        reader.StartRoutine(reader.ReadAtTheEndOfTheFrame());
        app.Play();
        return reader.read;
    };
    const Kiln::Vector2 help = TestApp::CentreOf(TestApp::Shown("help"));
    const std::pair<const char*, std::function<bool()>> changes[] = {
        {"a hover tint",
         [&] {
             Kiln::Input::Post({.type = Kiln::InputEvent::Type::PointerMove, .isMouse = true, .position = help});
             return true;
         }},
        {"a panel's fade",
         [&] {
             PlayTap(app, help);
             return Kiln::FindByName("Quick Help") != nullptr;
         }},
    };
    for (const auto& [name, change] : changes) {
        Settle();
        const Kiln::Bitmap before = screen();
        const auto renders = CountCameraRenders();
        ASSERT_TRUE(change()) << name;
        int shown = 0;
        int camerasDrawn = 0;  // in the frames shown; a test may draw others to check them
        for (int frame = 0; frame < 30; ++frame) {
            const int rendered = *renders;
            if (DrawnOver(app, 1) == 0) continue;
            ++shown;
            camerasDrawn += *renders != rendered ? 1 : 0;
        }
        EXPECT_GT(shown, 0) << name;
        EXPECT_EQ(camerasDrawn, 0) << name << " left the cameras' picture as it was";
        const Kiln::Bitmap after = screen();
        EXPECT_NE(after.rgba, before.rgba) << name << " shows";
        EXPECT_EQ(TestApp::WindowPixels().rgba, after.rgba) << "the window after " << name;
        EXPECT_EQ(after.rgba, app.Screenshot().rgba) << name << " looks as a frame drawn afresh";
    }
}

TEST_F(FrameDrawing, ACaretsBlinkShowsAndLooksAsAFrameDrawnAfresh) {
    Kiln::Ref<Kiln::TextInput> field;
    {
        const Kiln::BuildScope whole;
        auto& form = Kiln::CreateObject("Form").AddComponent<Kiln::Canvas>();
        form.m_SortOrder = 100;  // over the designer's own canvases
        field =
            *Orivale::App::TextField(Orivale::App::Widget{form.Object()}.Pin({0.5F, 0.5F}, {}, {300, 40}), "Field", "");
    }
    field->SetText("Zoë");  // an empty field has a caret of no height
    Settle();
    PlayTap(app, Kiln::RectTransform::Of(field->Object()).ScreenRect().Center());
    ASSERT_TRUE(field->IsFocused());
    app.Play(40);  // until the field's tint has settled
    auto& reader = Kiln::CreateObject("Reader").AddComponent<ScreenReader>();
    const auto screen = [&] {
        reader.StartRoutine(reader.ReadAtTheEndOfTheFrame());
        app.Play();
        return reader.read;
    };

    const auto renders = CountCameraRenders();
    int camerasDrawn = 0;  // in the frames shown; a test may draw others to check them
    const auto blink = [&] {
        for (int frame = 0; frame < 1 / TestApp::kFrameSeconds; ++frame) {
            const int rendered = *renders;
            if (DrawnOver(app, 1) == 0) continue;
            camerasDrawn += *renders != rendered ? 1 : 0;
            return true;
        }
        return false;
    };
    for (const char* name : {"out", "back"}) {
        const Kiln::Bitmap before = screen();
        ASSERT_TRUE(blink()) << name;
        const Kiln::Bitmap after = screen();
        EXPECT_NE(after.rgba, before.rgba) << "the caret's blink " << name << " shows";
        // The window is sent only the caret's pixels, over the frame that it holds.
        EXPECT_EQ(TestApp::WindowPixels().rgba, after.rgba) << "the window after the blink " << name;
        EXPECT_EQ(after.rgba, app.Screenshot().rgba) << name << " looks as a frame drawn afresh";
    }
    EXPECT_EQ(camerasDrawn, 0) << "the blinks left the cameras' picture as it was";
}

TEST_F(FrameDrawing, ComponentsThatDrawNothingComeAndGoWithoutAFrame) {
    Settle();
    Kiln::SceneObject& object = Kiln::CreateObject("Helper");
    auto& helper = object.AddComponent<ScreenReader>();
    EXPECT_EQ(DrawnOver(app, 2), 0) << "added";
    helper.SetEnabled(false);
    EXPECT_EQ(DrawnOver(app, 2), 0) << "disabled";
    helper.SetEnabled(true);
    object.Transform().SetLocalPosition({1, 2, 3});
    EXPECT_EQ(DrawnOver(app, 2), 0) << "enabled and moved";
    Kiln::Destroy(object);
    EXPECT_EQ(DrawnOver(app, 2), 0) << "destroyed";

    // What the cameras show asks for its frame.
    auto& lamp = Kiln::CreateObject("Lamp").AddComponent<Kiln::Light>();
    Settle();
    const auto renders = CountCameraRenders();
    lamp.SetEnabled(false);
    EXPECT_GT(DrawnOver(app, 2), 0) << "a light that is switched off";
    EXPECT_GT(*renders, 0);
}

TEST_F(FrameDrawing, AShareShotIsNeverShown) {
    app.BuildBranchingDesign(20);
    app.Settings().AppendOrivaleWaterMark = true;
    app.Find<TarvanicStudios::Orivale::Behaviours::AppModeController>().SetUpForPhotoStudio();
    Settle();
    Kiln::SceneObject* watermark = app.Find<ScreenShotManager>().m_SocialMediaOverlayArray.at(0);
    ASSERT_NE(watermark, nullptr);
    auto& camera = *watermark->GetComponent<Kiln::Camera>();
    const auto staged = std::make_shared<bool>(false);
    camera.Rendered.Subscribe(camera, [staged] { *staged = true; });
    PlayTap(app, TestApp::CentreOf(TestApp::Shown("share")));
    int frames = 0;
    for (int frame = 0; frame < 90; ++frame) {
        *staged = false;
        const bool shown = DrawnOver(app, 1) > 0;
        frames += *staged ? 1 : 0;
        EXPECT_FALSE(shown && *staged) << "frame " << frame << " showed the picture staged for the share";
    }
    EXPECT_GT(frames, 0) << "the share was taken";
}

// On a small screen, since every frame of it is drawn.
TEST(FrameRateOverlay, ReadsTheRateOfFramesShownAndItsClockMovesEachInterval) {
    DesignerApp app{Kiln::Device::Desktop(), {320, 200}};
    app.WaitForCamera();
    app.Play(60);
    IMGUIWidgets_InstanceFramerate& overlay = *IMGUIWidgets_InstanceFramerate::Instance();
    // Four intervals a second on the stepped clock, so that a few frames hold several of them.
    constexpr float kInterval = 0.25F;
    overlay.m_UpdateFrequency = kInterval;
    overlay.SetEnabled(true);
    app.m_FrameSeconds = 1.0 / 60;
    app.Step(24);  // drawn one after another, through the first interval
    EXPECT_THAT(overlay.DisplayString(),
                StartsWith("Now: 60.00  Min: 60.00  Max: 60.00  Avg: 60.00  Delta: 0.0167 / 60.00   Time: "));

    // At rest it asks for a frame of its own as each interval ends, and the first frame after the rest is no sample.
    const auto clock = [](const std::string& text) { return std::stod(text.substr(text.rfind(' ') + 1)); };
    std::vector<std::string> texts{overlay.DisplayString()};
    int drawn = 0;
    for (int frame = 0; frame < 75; ++frame) {
        drawn += DrawnOver(app, 1);
        if (overlay.DisplayString() != texts.back()) texts.push_back(overlay.DisplayString());
    }
    ASSERT_GE(texts.size(), 4U);
    EXPECT_LE(drawn, static_cast<int>(texts.size())) << "a frame for each new text, and no more";
    for (std::size_t i = 2; i < texts.size(); ++i) {
        // The interval, after the frame that closed the last one and the two that pay for its text.
        EXPECT_THAT(clock(texts[i]) - clock(texts[i - 1]), AllOf(Ge(kInterval), Le(kInterval + 4 * app.m_FrameSeconds)))
            << texts[i];
        EXPECT_THAT(texts[i], StartsWith("Now: 0.00  Min: 0.00  Max: 0.00  Avg: 0.00"));
    }
    app.Step(24);  // through the end of the next interval, with the frames that pay for the last text
    EXPECT_THAT(overlay.DisplayString(), StartsWith("Now: 60.00  Min: 60.00  Max: 60.00  Avg: 60.00"));
}

}  // namespace
