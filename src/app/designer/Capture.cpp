/*
 * Builds what takes pictures of the design: screenshots, the adaptive quality of the main camera,
 * and the time lapse with its player bar and recorder. Both public builders dereference the main
 * camera, so it must exist first. BuildWatermark serves both, once for screenshots and once for
 * video. The time lapse's manager, player and recorder share one object, and the bar hands its
 * controls to the player, which is told of them through its fields.
 */
#include "app/designer/Capture.h"

#include "app/kit/Controls.h"
#include "editor/interaction/CameraController.h"
#include "engine/render/Camera.h"
#include "presentation/capture/CaptureScreenshot.h"
#include "presentation/capture/ScreenShotManager.h"
#include "presentation/effects/HBAO.h"
#include "presentation/quality/ProfilerControllerHBAO.h"
#include "presentation/quality/ProfilerControllerPhotostudio.h"
#include "presentation/quality/ResolutionScalar.h"
#include "presentation/timelapse/TimeLapseManager.h"
#include "presentation/timelapse/TimeLapsePlayer.h"
#include "settings/CustomSettings.h"
#include "ui/popups/DialogPopupController.h"

namespace Orivale::App {
namespace {

using namespace Orivale3D::DesignStudio::IFX;
using Kiln::Camera;
using Tarvanic::Orivale::TimeLapse::TimeLapseManager;
using Tarvanic::Orivale::TimeLapse::TimeLapsePlayer;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

/// A camera that draws nothing but the watermark over the main camera's picture, at whatever size that is taken.
Camera& BuildWatermark(std::string name) {
    const Widget canvas = ScreenCanvas(std::move(name), Theme::Order::kDialog, Form::Large);
    // The anchor is the bottom right corner, so the margin is negative across and positive
    // upwards. The size of zero is a start that FitContent replaces.
    const Widget badge = Box(canvas, "Badge")
                             .Pin({1, 0}, {-Theme::kMargin, Theme::kMargin}, {0, 0})
                             .Paint(Theme::kBackground.WithAlpha(0.72F), 26)
                             .Row(10, {.left = 16, .right = 22, .top = 10, .bottom = 10})
                             .FitContent();
    Glyph(badge, "emoji_events", 32, Theme::kAccent);
    Text(badge, "Orivale", TextStyle::Heading)->m_Wrap = false;
    Text(badge, "#ShapeTheCup", TextStyle::Muted)->m_Wrap = false;

    auto& camera = canvas.Add<Camera>();
    // Clearing would wipe the main camera's picture, and a mask of 0 matches no layer, so the
    // canvas is all that this camera adds.
    camera.m_ClearMode = Camera::ClearMode::Nothing;
    camera.m_CullingMask = 0;
    // One above the main camera's depth, so that the badge is drawn after the picture and lands on
    // top.
    camera.m_Depth = Camera::Main()->m_Depth + 1;
    canvas.Get<Kiln::Canvas>().SetDrawingCamera(&camera);
    return camera;
}

void BuildAdaptiveQuality(Camera& camera) {
    auto& scalar = camera.Object().AddComponent<ResolutionScalar>();
    scalar.m_CameraSource = camera;
    scalar.SetEnabled(false);

    Kiln::SceneObject& quality = Kiln::CreateObject("Adaptive Quality");
    quality.AddComponent<ResolutionScalarController>();
    quality.AddComponent<ProfilerControllerHBAO>();
    quality.AddComponent<ProfilerControllerPhotostudio>();
}

ScreenRecorderRenderTexture& BuildRecorder(Kiln::SceneObject& object) {
    Camera& overlay = BuildWatermark("Video Overlay");
    overlay.SetEnabled(false);
    // The setting is read each time the camera is about to draw, so a change needs no rebuilding.
    // The capture refers to the camera itself, not to the local name, and stays valid after this
    // function returns.
    overlay.PreCull.Subscribe([&overlay] {
        overlay.GetComponent<Kiln::Canvas>()->SetEnabled(CustomSettings::Settings().AppendOrivaleWaterMark);
    });

    auto& recorder = object.AddComponent<ScreenRecorderRenderTexture>();
    recorder.m_CamMainView = Camera::Main();
    recorder.m_CamVideoOverlay = overlay;
    return recorder;
}

void ReportRecording(bool isWritten) {
    // The popup is looked up when a recording ends, so it may be built after the time lapse, but
    // it must exist by then.
    Kiln::FindComponent<Tarvanic::Orivale::UI::DialogPopupController>()->OpenDialogPopup(
        isWritten ? "Time lapse recorded" : "Unable to record time lapse",
        isWritten ? "Its numbered pictures are in the ExportedVideoFrames folder of the app's data folder."
                  : "The pictures could not be written. The disk may be full.");
}

/// Along the bottom, between the side bars and clear of a notch.
void BuildPlayerBar(Widget canvas, TimeLapseManager& manager, TimeLapsePlayer& player) {
    // The 20 on top of the control height is the row's padding of 10 above and 10 below, which
    // leaves the controls their full height.
    const Widget bar = Box(canvas, "Player")
                           .Pin({0.5F, 0}, {0, Theme::kMargin}, {640, Theme::kControlHeight + 20})
                           .Fill(Theme::kPanel, Theme::kPanelRadius)
                           .Row(10, {.left = 10, .right = 10, .top = 10, .bottom = 10});

    const auto play = PushButton(bar, "play_arrow", "", ButtonStyle::Primary);
    player.m_ButtonPlay = *play;
    player.PlayingChanged.Subscribe(*play, [play](bool playing) {
        // The icon shows what a press would do next, not the present state. The button's handle is
        // captured by copy because the local one ends with this function.
        play.Object().GetComponentInChildren<Kiln::Icon>()->m_Icon = playing ? "pause" : "play_arrow";
    });

    const auto timeline = SliderBar(bar, "Timeline", 0, 1);
    timeline.Grow();
    player.m_TimeLineSlider = *timeline;
    player.m_ButtonKeyframe = *PushButton(bar, "add_a_photo", "add key", ButtonStyle::Secondary);
    player.m_ButtonRecord = *PushButton(bar, "videocam", "record", ButtonStyle::Secondary);
    // Disabling the manager is what ends a time lapse. The button keeps a reference to it, so the
    // manager has to outlive the bar.
    PushButton(bar, "close", "", ButtonStyle::Plain, [&manager] { manager.SetEnabled(false); });
}

}  // namespace

void BuildCapture() {
    Camera& camera = *Camera::Main();
    BuildAdaptiveQuality(camera);

    // The watermark starts inactive, so it stays off the ordinary view; the screenshot manager
    // gets it as an overlay below.
    Kiln::SceneObject& watermark = BuildWatermark("Watermark").Object();
    watermark.SetActive(false);

    Kiln::SceneObject& screenshots = Kiln::CreateObject("Screenshots");
    auto& manager = screenshots.AddComponent<ScreenShotManager>();
    // Looked up once, so an HBAO added to the camera after this would not reach the manager.
    manager.m_Effect_HBAO = camera.GetComponent<HBAO>();
    manager.m_SocialMediaOverlayArray = {watermark};
    screenshots.AddComponent<CaptureScreenshot>();
}

void BuildTimeLapse() {
    Kiln::SceneObject& object = Kiln::CreateObject("Time Lapse");
    auto& manager = object.AddComponent<TimeLapseManager>();
    // An enabled manager means a running time lapse, so it is switched off before the rest is
    // wired up.
    manager.SetEnabled(false);
    // The orbit rig's controller has to be there already, as it is not looked up again.
    manager.m_CameraController = Kiln::FindComponent<Tarvanic::Orivale::Interaction::CameraController>();

    // Left at an early moment, the camera would stand inside the finished design.
    manager.RunningChanged.Subscribe([camera = manager.m_CameraController](bool isRunning) {
        // The view is reframed only at the end of a run, and only if the controller exists and is
        // active, so a camera that something else has taken over is left alone.
        if (!isRunning && camera && camera->IsActiveAndEnabled()) camera->DynamicFocusViewPoint();
    });

    auto& player = object.AddComponent<TimeLapsePlayer>();
    player.m_ScreenRecorder = BuildRecorder(object);
    player.m_Recording.antiAliasLevel = 2;
    player.RecordingFinished.Subscribe(ReportRecording);

    const Widget canvas = ScreenCanvas("Time Lapse Canvas", Theme::Order::kScreen - 1);  // under the studio's panels
    manager.m_TimeLapseCanvas = canvas.Object();
    BuildPlayerBar(canvas, manager, player);
}

}  // namespace Orivale::App
