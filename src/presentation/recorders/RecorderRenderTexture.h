#pragma once

#include <memory>
#include <string>

#include "engine/scene/Routine.h"
#include "foundation/bytes/ImageFileFormat.h"
#include "presentation/recorders/FrameSequence.h"

namespace Kiln {
class Camera;
class RenderTexture;
}  // namespace Kiln

/// The base of the recorders that are no components.
class RecorderBase : public FrameSequence {
public:
    virtual ~RecorderBase() = default;
    virtual void InitialiseRecorder(std::string_view uniqueSubDirectoryName, bool createDirectory) {
        Open(uniqueSubDirectoryName, createDirectory);
    }
};

/// Records a camera, with a second one over it, at a size and an anti-aliasing that need not be the screen's.
/// Initialise it once, record once a frame, and deinitialise it when the last frame's routine has ended.
class RecorderRenderTexture : public RecorderBase {
public:
    struct RecorderRenderTextureParameters {
        void SetAntiAliasValue(int level);

        int m_Width = 0;
        int m_Height = 0;
        int m_AntiAliasPower = 1;  ///< The sample count.
        Kiln::Ref<Kiln::Camera> m_CamMainView;
        Kiln::Ref<Kiln::Camera> m_CamVideoOverlay;
        TarvanicStudios::Core::ImageFileFormat m_ImageFileFormat = TarvanicStudios::Core::ImageFileFormat::PNG;
        int m_Quality = 100;
        std::string m_ImageExtension = "png";
    };

    using RecorderBase::InitialiseRecorder;
    /// Takes both cameras off the screen.
    void InitialiseRecorder(std::string_view name, int maxExportedFrames, RecorderRenderTextureParameters parameters);
    /// Renders as it starts, and writes the picture at the end of the frame. Past the maximum it only counts.
    Kiln::Routine RecordCameraEndOfFrame(int maxFramesToExport);
    /// Gives the main camera back to the screen; the overlay camera stays off.
    void DeinitialiseRecorder();

private:
    friend class ScreenRecorderRenderTexture;

    void Begin(std::string_view name, int maxExportedFrames, RecorderRenderTextureParameters parameters);
    void RenderCameras();
    void WriteFrame();

    RecorderRenderTextureParameters m_Parameters;
    std::shared_ptr<Kiln::RenderTexture> m_RenderTextureTarget;
};

/// A camera's pixel rectangle, as the recorders log it.
std::string DescribePixelRect(const Kiln::Camera& camera);
