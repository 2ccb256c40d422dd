/*
 * Records by rendering two cameras by hand into one shared texture and writing that out as
 * numbered images. `Begin` takes the cameras over by giving them the texture and disabling them,
 * `RecordCameraEndOfFrame` produces one frame per run, and `DeinitialiseRecorder` gives the screen
 * back to the main camera. The texture doubles as the sign that a recording is in progress.
 */
#include "presentation/recorders/RecorderRenderTexture.h"

#include <algorithm>

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "presentation/capture/ScreenshotFunctions.h"

namespace ScreenshotFunctions = TarvanicStudios::Features::Screenshots::ScreenshotFunctions;

std::string DescribePixelRect(const Kiln::Camera& camera) {
    const Kiln::Rect pixels = camera.PixelRect();
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", pixels.x, pixels.y, pixels.width,
                       pixels.height);
}

void RecorderRenderTexture::RecorderRenderTextureParameters::SetAntiAliasValue(int level) {
    // The level is an exponent: 3 gives 8, and 0 or less gives 1. Stopping at 30 keeps the shifted
    // bit within a positive 32-bit int.
    m_AntiAliasPower = 1 << std::clamp(level, 0, 30);
}

void RecorderRenderTexture::InitialiseRecorder(std::string_view name, int maxExportedFrames,
                                               RecorderRenderTextureParameters parameters) {
    Begin(name, maxExportedFrames, std::move(parameters));
    Kiln::Log::Info("InitialiseRecorder Camera: pixelRect: {} AA {}", DescribePixelRect(*m_Parameters.m_CamMainView),
                    m_Parameters.m_AntiAliasPower);
}

void RecorderRenderTexture::Begin(std::string_view name, int maxExportedFrames,
                                  RecorderRenderTextureParameters parameters) {
    m_Parameters = std::move(parameters);
    // Needs the parameters stored above, as the name includes their sample count: "Clip" at 8
    // becomes "Clip_AA8". An unlimited maximum is -1, so it passes true here and only 0 passes
    // false.
    InitialiseRecorder(fmt::format("{}_AA{}", name, m_Parameters.m_AntiAliasPower), maxExportedFrames != 0);

    Kiln::RenderTextureOptions options{.depth = true};
    ScreenshotFunctions::SetRenderTargetParameters(options, m_Parameters.m_AntiAliasPower);
    m_RenderTextureTarget =
        std::make_shared<Kiln::RenderTexture>(Kiln::Vector2Int{m_Parameters.m_Width, m_Parameters.m_Height}, options);
    for (Kiln::Camera* camera : {m_Parameters.m_CamMainView, m_Parameters.m_CamVideoOverlay}) {
        camera->m_Target = m_RenderTextureTarget;
        camera->SetEnabled(false);
    }
}

Kiln::Routine RecorderRenderTexture::RecordCameraEndOfFrame(int maxFramesToExport) {
    RenderCameras();
    co_await Kiln::EndOfFrame{};
    if (!m_RenderTextureTarget) co_return;  // deinitialised in between

    if (HasRoom(maxFramesToExport) && !m_HasFailed) WriteFrame();
    // Counts rendered frames, written or not. With a maximum of 3, frames 0 to 2 are written, and
    // later ones are still rendered and shown.
    ++m_FrameIndex;

    // No camera draws the screen during a recording, so show its progress there, under the interface that can end it.
    Kiln::Graphics::Blit(m_RenderTextureTarget, nullptr);
    Kiln::CanvasSystem::Render();
}

void RecorderRenderTexture::RenderCameras() {
    if (m_Parameters.m_CamMainView->IsEnabled()) {
        Kiln::Log::Error(
            "Unable to use Camera {} for screenRecording as it is enabled.\nYou are not able to call the Render "
            "function from a camera that is currently rendering.",
            m_Parameters.m_CamMainView->Name());
    }
    // The main view goes first so that the overlay is drawn over it in the same texture.
    for (Kiln::Camera* camera : {m_Parameters.m_CamMainView, m_Parameters.m_CamVideoOverlay}) {
        camera->m_Target = m_RenderTextureTarget;  // something else may have borrowed it since the last frame
        camera->Render();
    }
}

void RecorderRenderTexture::WriteFrame() {
    const auto image = ScreenshotFunctions::ReadPixelsFromRenderTexture(
        m_RenderTextureTarget.get(), m_Parameters.m_ImageFileFormat, m_Parameters.m_Quality);
    // The caller skips this once a write has failed, so a later success cannot clear the flag.
    m_HasFailed = !ScreenshotFunctions::WriteImage(FramePath(m_Parameters.m_ImageExtension), image);
}

void RecorderRenderTexture::DeinitialiseRecorder() {
    // A frame waiting for its end checks this pointer and gives up when it is null.
    m_RenderTextureTarget = nullptr;
    if (Kiln::Camera* overlay = m_Parameters.m_CamVideoOverlay) {
        overlay->m_Target = nullptr;
        overlay->SetEnabled(false);
    }
    if (Kiln::Camera* main = m_Parameters.m_CamMainView) {
        main->m_Target = nullptr;
        // Only the main camera is switched back on; the overlay stays disabled, whatever its state
        // before the recording.
        main->SetEnabled(true);
        Kiln::Log::Info("DeinitialiseRecorder Camera: pixelRect: {} RenderTime: {:.3f}", DescribePixelRect(*main),
                        RenderTime());
    }
}
