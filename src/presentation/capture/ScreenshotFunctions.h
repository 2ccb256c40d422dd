#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Routine.h"

namespace Kiln {
class Camera;
}
namespace TarvanicStudios::Core {
enum class ImageFileFormat;
}

/// Renders a camera off screen, or reads a finished picture, and encodes it as an image file. `quality` is for JPEG
/// only. No bytes mean that there was nothing to read, or that the format is unknown.
namespace TarvanicStudios::Features::Screenshots::ScreenshotFunctions {

using Bytes = std::vector<std::uint8_t>;
/// Places the camera and the scene for the panel with this index.
using PanelSetUp = std::function<void(int)>;

/// Whether a capture keeps the transparency that the camera drew.
enum class PixelFormat { RGB24, ARGB32 };

/// The layout of the composite: one wide view above three small ones. Pixels, from the bottom left.
struct MultipleCameraShots {
    static constexpr int kPanels = 4;

    Kiln::Vector2 outputSize;
    std::array<Kiln::Vector2, kPanels> renderSizes;
    std::array<Kiln::Vector2, kPanels> destPoints;
};

MultipleCameraShots CreateCameraShotInfo(float dimension);
/// Prepares the options of a capture's target, which is bilinear and has no mip maps like every render texture.
void SetRenderTargetParameters(Kiln::RenderTextureOptions& target, int antiAliasing);

/// The whole screen. Call it at the end of a frame.
Bytes ReadPixelsActiveRender(Core::ImageFileFormat format, int quality);
Bytes ReadPixelsFromRenderTexture(Kiln::RenderTexture* texture, Core::ImageFileFormat format, int quality);

Bytes ReadPixelsFromCamera(Kiln::Camera& camera, Core::ImageFileFormat format, int quality);
Bytes ReadPixelsFromCamera(Kiln::Camera& camera, int width, int height, Core::ImageFileFormat format, int quality,
                           PixelFormat pixelFormat);
/// Renders as it starts, and writes the file at the end of the frame.
Kiln::Routine ReadPixelsFromCameraEndOfFrame(std::filesystem::path file, Kiln::Ref<Kiln::Camera> camera, int width,
                                             int height, Core::ImageFileFormat format, int quality,
                                             PixelFormat pixelFormat);

// The square composite. Undoing what `setUp` changed is the caller's job.

Bytes ReadPixelsFromCameraToMultiPanel(const PanelSetUp& setUp, float dimension, Kiln::Camera& camera, int antiAliasing,
                                       Core::ImageFileFormat format, int quality);
/// `target` needs a depth buffer and at least `dimension` pixels each way.
void RenderMultiPanelScreenshot(const PanelSetUp& setUp, float dimension, Kiln::Camera& camera,
                                const std::shared_ptr<Kiln::RenderTexture>& target);

/// The picture in a render texture, without transparency unless `pixelFormat` has it.
Kiln::Bitmap ReadBack(Kiln::RenderTexture& texture, PixelFormat pixelFormat = PixelFormat::RGB24);
/// Writes an encoded picture, if there is one. A failure is logged.
bool WriteImage(const std::filesystem::path& file, const Bytes& image);
/// Creates a folder for pictures if it is missing. A failure is logged.
bool PrepareFolder(const std::filesystem::path& folder);
/// Writes this frame as a PNG file once it is finished, `superSize` times as large as the screen if that is above 1.
void CaptureScreenToFile(std::filesystem::path file, int superSize);

}  // namespace TarvanicStudios::Features::Screenshots::ScreenshotFunctions
