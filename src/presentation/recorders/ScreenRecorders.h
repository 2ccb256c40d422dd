#pragma once

#include "engine/scene/Component.h"
#include "presentation/recorders/RecorderRenderTexture.h"

namespace TarvanicStudios::Orivale::Behaviours {
class AppModeController;
}

/// A recorder in a scene. Initialise it once, record once a frame, then deinitialise it.
class ScreenRecorderBase : public Kiln::Component {
public:
    struct Options {
        int width = 1920;
        int height = 1080;
        TarvanicStudios::Core::ImageFileFormat imageFormat = TarvanicStudios::Core::ImageFileFormat::PNG;
        int quality = 100;
        /// With 0 not even the folder is made.
        int exportMaxFrames = FrameSequence::kUnlimited;
        /// There are 2 to the power of this many samples.
        int antiAliasLevel = 0;
    };

    virtual void InitialiseRecorder(std::string_view uniqueSubDirectoryName, const Options& options) = 0;
    virtual void RecordScreenFrame() = 0;
    virtual void DeinitialiseRecorder() = 0;
    virtual const FrameSequence& Frames() const = 0;

    Kiln::Ref<Kiln::Camera> m_CamMainView;
    Kiln::Ref<Kiln::Camera> m_CamVideoOverlay;

protected:
    int m_ExportMaxFrames = FrameSequence::kUnlimited;
};

/// Records the scene's two cameras off screen.
class ScreenRecorderRenderTexture : public ScreenRecorderBase {
public:
    void InitialiseRecorder(std::string_view uniqueSubDirectoryName, const Options& options) override;
    void RecordScreenFrame() override { StartRoutine(RecordCameraEndOfFrame(m_ExportMaxFrames)); }
    Kiln::Routine RecordCameraEndOfFrame(int maxFrames) { return m_Recorder.RecordCameraEndOfFrame(maxFrames); }
    void DeinitialiseRecorder() override { m_Recorder.DeinitialiseRecorder(); }
    const FrameSequence& Frames() const override { return m_Recorder; }

private:
    RecorderRenderTexture m_Recorder;
};

/// Records the screen itself as PNG files, with the interface hidden. Of the options it uses only the maximum.
class ScreenRecorderCaptureScreen : public ScreenRecorderBase, private FrameSequence {
public:
    void InitialiseRecorder(std::string_view uniqueSubDirectoryName, const Options& options) override;
    void RecordScreenFrame() override;
    void DeinitialiseRecorder() override;
    const FrameSequence& Frames() const override { return *this; }

    Kiln::Ref<TarvanicStudios::Orivale::Behaviours::AppModeController> m_AppModeController;
};
