/*
 * Takes real captures of a running app and compares their pixels. PlainCamera uses a scene whose
 * picture is one background colour, so a single pixel tells what was drawn and when;
 * DesignerCapture uses a full design for thumbnails, share shots and stored views. Nearly every
 * test also checks what a capture leaves behind, since capturing borrows the live camera, settings
 * and interface and has to give them back. Pictures are addressed from the bottom left, so y = 0
 * is the lowest row.
 */
#include <gmock/gmock.h>

#include "app/kit/Widget.h"
#include "editor/project/AppModeController.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/Camera.h"
#include "foundation/bytes/ImageFileFormat.h"
#include "foundation/paths/DirectoryUtils.h"
#include "presentation/capture/CameraFreeze.h"
#include "presentation/capture/CaptureScreenshot.h"
#include "presentation/capture/ScreenShotManager.h"
#include "presentation/capture/ScreenshotCameraToolAsset.h"
#include "presentation/capture/ScreenshotFunctions.h"
#include "presentation/capture/ScreenshotToolRuntime.h"
#include "presentation/quality/ResolutionScalar.h"
#include "presentation/quality/StaticImager.h"
#include "support/DesignerApp.h"
#include "support/engine/MainCamera.h"

namespace {

using namespace Orivale3D::DesignStudio::IFX;
using namespace TarvanicStudios::Features::Screenshots::ScreenshotFunctions;
using namespace testing;
using namespace Kiln::Colors;
using Kiln::Bitmap;
using Kiln::Camera;
using Kiln::Color;
using TarvanicStudios::Core::ImageFileFormat;
using TarvanicStudios::Orivale::Behaviours::AppModeController;

Color PixelOf(const Bitmap& picture, int x, int y) {
    const std::uint8_t* pixel = picture.At(x, y);
    return Kiln::Color32{pixel[0], pixel[1], pixel[2], pixel[3]}.ToColor();
}

/// How many pixels of a rectangle differ clearly between two pictures.
int Differences(const Bitmap& a, const Bitmap& b, Kiln::Vector2Int min, Kiln::Vector2Int max) {
    // The upper corner is excluded, and alpha is ignored: only the distance between the RGB values
    // counts.
    int count = 0;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x)
            count += glm::distance(PixelOf(a, x, y).Rgb(), PixelOf(b, x, y).Rgb()) > 0.1F;
    }
    return count;
}

Bitmap Load(const std::filesystem::path& file) {
    return *Kiln::ImageCodec::Decode(*Kiln::Files::Read(file));
}

/// A scene in which the camera's background colour is the whole picture.
struct PlainCamera : Test {
    PlainCamera() {
        app.BuildScene([this] { camera = AddMainCamera(kRed); });
    }
    // Any pixel would do, as the background fills the picture; this one is near a corner.
    Color OnScreen() { return PixelOf(app.Screenshot(), 5, 5); }

    TestApp app{Kiln::Device::Desktop(), {320, 200}};
    Kiln::Ref<Camera> camera;
};

TEST_F(PlainCamera, BothCompositesTileTheirFourPanelsAndGiveTheCameraBack) {
    const std::array colors{kRed, kGreen, kBlue, kYellow};
    // Giving each panel its own background lets a pixel's colour name the panel that drew it.
    const auto setUp = [&](int panel) { camera->m_Background = colors[panel]; };
    const auto target = std::make_shared<Kiln::RenderTexture>(Kiln::Vector2Int{512}, Kiln::RenderTextureOptions{true});
    RenderMultiPanelScreenshot(setUp, 512, *camera, target);

    // The direct route to a file and the one through a render target must produce the same layout.
    for (const Bytes& file : {ReadPixelsFromCameraToMultiPanel(setUp, 512, *camera, 2, ImageFileFormat::PNG, 0),
                              ReadPixelsFromRenderTexture(target.get(), ImageFileFormat::PNG, 0)}) {
        const Bitmap picture = *Kiln::ImageCodec::Decode(file);
        // Opposite corners of each panel, to catch borders that are off by one. Panel 0 is the
        // upper part from row 170; below it the three others split the 512 columns at 170 and 342,
        // so the middle one is 172 wide and its neighbours 170.
        const std::array<int, 3> corners[] = {{0, 170, 0}, {511, 511, 0}, {0, 0, 1},   {169, 169, 1},
                                              {170, 0, 2}, {341, 169, 2}, {342, 0, 3}, {511, 169, 3}};
        for (const auto& [x, y, panel] : corners) EXPECT_EQ(PixelOf(picture, x, y), colors[panel]) << x << ", " << y;
    }
    // Drawing the panels must not leave the camera confined to one of them: it covers the whole
    // window again.
    EXPECT_EQ(camera->PixelRect(), (Kiln::Rect{0, 0, 320, 200}));
    // Without a target the result is an empty file, not a crash.
    EXPECT_THAT(ReadPixelsFromRenderTexture(nullptr, ImageFileFormat::PNG, 0), IsEmpty());
}

TEST_F(PlainCamera, TheStaticImagerFreezesWithoutABlankFrameAndAgainAfterAResize) {
    StaticImager* imager = nullptr;
    {
        const Kiln::BuildScope scope;
        imager = &camera->Object().AddComponent<StaticImager>();
        imager->m_TargetCamera = camera;
    }
    imager->ToggleCaptureMode();
    // The first picture after the toggle must already be the scene.
    EXPECT_EQ(OnScreen(), kRed);
    camera->m_Background = kBlue;
    // The background has changed but the screen has not, so what is shown is the stored picture
    // and not a live one.
    EXPECT_EQ(OnScreen(), kRed);
    app.Resize({400, 240});
    // The stored picture no longer fits after the resize, so a new one is taken and shows the blue
    // set in the meantime.
    EXPECT_EQ(OnScreen(), kBlue);

    camera->m_Background = kGreen;
    // The second toggle returns to the live view, so the green set just before appears at once.
    imager->ToggleCaptureMode();
    EXPECT_EQ(OnScreen(), kGreen);
    EXPECT_EQ(camera->m_CullingMask, Kiln::Layers::kAll);
}

TEST_F(PlainCamera, KeysFreezeAndThawThePicture) {
    {
        const Kiln::BuildScope scope;
        camera->Object().AddComponent<StaticImagerOLD>().m_TargetCamera = camera;
        camera->Object().AddComponent<CameraFreeze>();
    }
    // F both freezes and thaws, while 2 freezes and 1 thaws; each pair must work with both
    // components on the same camera.
    for (const auto& [freeze, thaw] : {std::pair{Kiln::Key::F, Kiln::Key::F}, {Kiln::Key::Digit2, Kiln::Key::Digit1}}) {
        camera->m_Background = kRed;
        app.PressKey(freeze);
        // This frame runs before the background turns blue, so the picture being held is the red
        // one.
        app.Step();
        camera->m_Background = kBlue;
        EXPECT_EQ(OnScreen(), kRed);
        app.PressKey(thaw);
        EXPECT_EQ(OnScreen(), kBlue);
        EXPECT_EQ(camera->m_CullingMask, Kiln::Layers::kAll);
    }
}

TEST_F(PlainCamera, TheScreenshotToolShowsTheInterfaceAloneAndPutsEverythingBack) {
    const Orivale::App::Widget canvas = Orivale::App::ScreenCanvas("Interface", 0);
    // Covers x from 0 to half the width, which is 80 in a shot 160 wide; the pixels checked at 75
    // and 85 lie on either side of that border.
    Box(canvas, "Left half").Anchor({0, 0}, {0.5F, 1}).Paint(kGreen);
    auto& tool = camera->Object().AddComponent<ScreenshotToolRuntime>();
    app.Skip();
    tool.m_Screenshots = {{160, 100}};
    tool.m_Folder = app.DataFolder() / "Shots";
    tool.m_UICanvasReferences = {canvas.Get<Kiln::Canvas>()};
    tool.m_ForceShowUI = tool.m_HideWorld = true;
    tool.TakeScreenshots();
    tool.TakeScreenshotsEndOfFrame();
    // After these captures the camera must draw to the screen again and the canvas must not stay
    // tied to a camera.
    EXPECT_FALSE(camera->m_Target || canvas.Get<Kiln::Canvas>().DrawingCamera());
    tool.CaptureScreenshot();
    // The right half has no interface over it, so red shows that the hidden world is back.
    EXPECT_EQ(PixelOf(app.Screenshot(), 300, 5), kRed);

    const auto files = TarvanicStudios::Core::IO::DirectoryUtils::GetFileListFromTopDirectory(tool.m_Folder.string(),
                                                                                              "*.png", true, false);
    // Exactly one file of each kind. The UICS file has the size of the window, not the 160 by 100
    // that was asked for.
    ASSERT_THAT(files, UnorderedElementsAre(ContainsRegex("Snap_.*_160x100"), ContainsRegex("UI_.*_160x100"),
                                            ContainsRegex("UICS_.*_320x200")));
    for (const std::string& file : files) {
        // In a picture 320 wide the green half reaches x = 160, so the pixel at 85 would not be
        // clear.
        if (file.find("UICS") != std::string::npos) continue;
        EXPECT_EQ(PixelOf(Load(file), 75, 95), kGreen);
        // With the world hidden, the part without interface is transparent and not the camera's
        // red.
        EXPECT_EQ(PixelOf(Load(file), 85, 5), kClear);
    }
}

struct DesignerCapture : Test {
    DesignerCapture() {
        app.BuildBranchingDesign(20);
        app.WaitForCamera();
    }
    Bitmap Thumbnail() {
        // Set-up and restore enclose the capture: the callback moves the main camera for each
        // panel, and the restore puts it back.
        screenshots.SaveFileModeSetUp();
        const Bytes file =
            ReadPixelsFromCameraToMultiPanel([&](int panel) { screenshots.SetCameraViewForThumbnails(panel); }, 128,
                                             *Camera::Main(), 2, ImageFileFormat::PNG, 0);
        screenshots.SaveFileModeRestore(false, false);
        return *Kiln::ImageCodec::Decode(file);
    }
    Bitmap ShareShot(int superSize) {
        // The callback holds a reference to this local, so the routine has to finish before the
        // function returns; the check after the four frames confirms that it has.
        bool done = false;
        capture.StartRoutine(capture.ScreenCaptureLocalLoop([&] { done = true; }, superSize, ""));
        // The lock is in place as soon as the routine starts, before another frame has run.
        EXPECT_TRUE(app.Settings().AppInteractionIsLocked);
        app.Step(4);
        EXPECT_TRUE(done && !app.Settings().AppInteractionIsLocked);
        // Each shot is read back at once, because the next one is written to the same path.
        return Load(app.DataFolder() / "ColorGrades/ShareScreenshot.png");
    }

    // Must stay the first member: the two references below are looked up in the app while the
    // fixture is being initialised, before the constructor's body builds the design.
    DesignerApp app{Kiln::Device::Desktop(), {480, 300}};
    ScreenShotManager& screenshots = app.Find<ScreenShotManager>();
    CaptureScreenshot& capture = app.Find<CaptureScreenshot>();
};

TEST_F(DesignerCapture, AThumbnailIsTheSameAtDisplayScaleTwoAndLeavesTheViewAlone) {
    const Kiln::Vector3 eye = Camera::Main()->Transform().Position();
    const Bitmap plain = Thumbnail();
    EXPECT_EQ(Camera::Main()->Transform().Position(), eye);
    EXPECT_FALSE(Camera::Main()->m_Orthographic);
    EXPECT_GT(PixelOf(plain, 1, 1).b, 0.9F) << "a white studio";
    // The middle of the centre panel in the lower strip, which is 128 / 3, or 42 rows, high.
    EXPECT_LT(PixelOf(plain, 64, 21).b, 0.9F) << "the design from above";

    app.Settings().CustomDisplayScale = 2;
    app.Find<ResolutionScalarController>().UpdateCustomDisplayScale();
    int renderedWidth = 0;
    // The width is read while the camera renders, which is when the display scale applies: 480 / 2
    // = 240.
    Camera::Main()->PostRender.Subscribe(screenshots, [&] { renderedWidth = Camera::Main()->PixelWidth(); });
    app.Step();
    EXPECT_EQ(renderedWidth, 240);
    // The thumbnail must not pick up the halved resolution, so no pixel may differ clearly from
    // the one taken at normal scale.
    EXPECT_EQ(Differences(Thumbnail(), plain, {0, 0}, {128, 128}), 0);
    // The handler writes to a local of this test, while the camera lives on in the fixture, so it
    // has to be removed before the test returns.
    Camera::Main()->PostRender.Unsubscribe(screenshots);
}

TEST_F(DesignerCapture, AShareShotHasTheWatermarkAtAnySizeAndNoInterface) {
    const Bitmap marked = ShareShot(1);
    const Bitmap markedLarge = ShareShot(2);
    app.Settings().AppendOrivaleWaterMark = false;
    const Bitmap bare = ShareShot(1);
    // The watermark lies in the lower right corner, so only that region is compared with a shot
    // taken without it.
    EXPECT_GT(Differences(marked, bare, {320, 0}, {480, 40}), 50);
    // At twice the size the region doubles in both directions and holds four times the pixels,
    // hence 200 instead of 50.
    EXPECT_GT(Differences(markedLarge, ShareShot(2), {640, 0}, {960, 80}), 200);

    const Bitmap cameraAlone =
        *Kiln::ImageCodec::Decode(ReadPixelsFromCamera(*Camera::Main(), ImageFileFormat::PNG, 0));
    // The top 40 rows are where the interface is drawn: the share shot must match the bare camera
    // there, while the screen afterwards must differ from it.
    EXPECT_LT(Differences(bare, cameraAlone, {0, 260}, {480, 300}), 50);
    EXPECT_GT(Differences(app.Screenshot(), cameraAlone, {0, 260}, {480, 300}), 200) << "the interface is back";
}

TEST_F(DesignerCapture, ACaptureThatIsCutOffRestoresAndUnlocks) {
    // Any mode but Never would do here, since the capture switches to Never and the restore has to
    // be visible.
    app.Settings().CapIFXHBAORefreshMode = IFXRefreshMode::Dynamic;
    capture.StartRoutine(capture.ScreenCaptureLocalLoop({}, 1, "Cut"));
    EXPECT_EQ(app.Settings().CapIFXHBAORefreshMode, IFXRefreshMode::Never);
    // The routine is stopped before its end, so the settings, the lock and the watermark must be
    // put back without its last steps being reached.
    capture.StopAllRoutines();
    EXPECT_EQ(app.Settings().CapIFXHBAORefreshMode, IFXRefreshMode::Dynamic);
    EXPECT_FALSE(app.Settings().AppInteractionIsLocked || Kiln::FindByName("Watermark"));

    // Left running while its scene is replaced; nothing is checked afterwards, so the test passes
    // if the clean-up gets through without a failure.
    capture.StartRoutine(capture.ScreenCaptureLocalLoop({}, 1, "Cut by the scene's end"));
    app.BuildScene([] {});
}

TEST_F(DesignerCapture, ASlotBringsBackItsViewAndItsStudioLook) {
    ScreenshotCameraToolAsset tool;
    // Slot 0 is the only one, which makes -1 and 1 the nearest indices outside the cache on either
    // side.
    tool.m_CameraCache.resize(1);
    app.Find<AppModeController>().SetUpForPhotoStudio();
    app.Orbit().m_Pan = 10;
    app.Settings().IFX_VignetteAmount = 0.33F;
    tool.AddCameraCache();

    // Moves away from the stored values, so that a load which does nothing cannot pass.
    app.Orbit().m_Pan = 20;
    app.Settings().IFX_VignetteAmount = 0;
    for (const int missing : {-1, 1}) {
        tool.AddCameraCache(missing);
        tool.LoadCameraCache(missing);
    }
    // Neither storing to nor loading from a missing slot has changed the view.
    EXPECT_EQ(app.Orbit().m_Pan, 20);
    // Called without an index, it reads the slot that was filled above.
    tool.LoadCameraCache();
    EXPECT_EQ(app.Orbit().m_Pan, 10);
    EXPECT_EQ(app.Settings().IFX_VignetteAmount, 0.33F);
}

}  // namespace
