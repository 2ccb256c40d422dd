/*
 * Prepares and ends the recording of a scene's frames by two routes. The first packs its cameras
 * and the caller's options into parameters and leaves the work to an inner recorder; the second
 * captures the screen and switches the app's mode for the length of the recording. Both keep the
 * export maximum given at initialisation for the frames that follow.
 */
#include "presentation/recorders/ScreenRecorders.h"

#include "editor/project/AppModeController.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

void ScreenRecorderRenderTexture::InitialiseRecorder(std::string_view uniqueSubDirectoryName, const Options& options) {
    RecorderRenderTexture::RecorderRenderTextureParameters parameters{
        .m_Width = options.width,
        .m_Height = options.height,
        .m_CamMainView = m_CamMainView,
        .m_CamVideoOverlay = m_CamVideoOverlay,
        .m_ImageFileFormat = options.imageFormat,
        .m_Quality = options.quality,
        .m_ImageExtension = TarvanicStudios::Core::ImageFileFormatHelpers::GetFileFormatExtension(options.imageFormat)};
    // The level goes in before Begin, which takes the parameters by value. A level of 3 asks for 8
    // samples.
    parameters.SetAntiAliasValue(options.antiAliasLevel);

    m_ExportMaxFrames = options.exportMaxFrames;
    m_Recorder.Begin(uniqueSubDirectoryName, m_ExportMaxFrames, parameters);
    Kiln::Log::Info("InitialiseRecorder Camera: pixelRect: {} AA {} = {} ", DescribePixelRect(*m_CamMainView),
                    options.antiAliasLevel, parameters.m_AntiAliasPower);
}

void ScreenRecorderCaptureScreen::InitialiseRecorder(std::string_view uniqueSubDirectoryName, const Options& options) {
    m_ExportMaxFrames = options.exportMaxFrames;
    // The suffix sets this folder apart from the plain name that the other recorder uses. A
    // maximum of 0 passes false, so no folder is made.
    Open(fmt::format("{}_CS", uniqueSubDirectoryName), m_ExportMaxFrames != 0);
    m_AppModeController->SetUpForWatchConstruction();
    Kiln::Log::Info("InitialiseRecorder Camera: pixelRect: {}", DescribePixelRect(*m_CamMainView));
}

void ScreenRecorderCaptureScreen::RecordScreenFrame() {
    if (HasRoom(m_ExportMaxFrames)) CaptureScreenFrame();
}

void ScreenRecorderCaptureScreen::DeinitialiseRecorder() {
    m_AppModeController->SetUpForPhotoStudio();
    m_CamVideoOverlay->SetEnabled(false);
    Kiln::Log::Info("DeinitialiseRecorder Camera: pixelRect: {} RenderTime: {:.3f}", DescribePixelRect(*m_CamMainView),
                    RenderTime());
}
