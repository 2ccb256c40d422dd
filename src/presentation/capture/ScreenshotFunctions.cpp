#include "presentation/capture/ScreenshotFunctions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Bitmap.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "foundation/bytes/ImageFileFormat.h"

namespace TarvanicStudios::Features::Screenshots::ScreenshotFunctions {
namespace {

using Core::ImageFileFormat;
using Core::ImageFileFormatHelpers::EncodeTextureToBytes;
using Kiln::RenderTexture;

constexpr int kCameraAntiAliasing = 2;
constexpr float kSmallPanelShare = 0.3325F;

/// Points a camera at a texture. When the scope ends, however it ends, the camera is back where it was.
class CameraTarget {
public:
    CameraTarget(Kiln::Camera& camera, std::shared_ptr<RenderTexture> texture)
        : m_Camera(camera), m_Viewport(camera.m_Viewport), m_Target(std::exchange(camera.m_Target, texture)) {}
    CameraTarget(const CameraTarget&) = delete;
    CameraTarget& operator=(const CameraTarget&) = delete;
    ~CameraTarget() {
        m_Camera.m_Viewport = m_Viewport;
        m_Camera.m_Target = std::move(m_Target);
    }

private:
    Kiln::Camera& m_Camera;
    Kiln::Rect m_Viewport;
    std::shared_ptr<RenderTexture> m_Target;
};

Kiln::RenderTextureOptions TargetOptions(int antiAliasing) {
    Kiln::RenderTextureOptions options{.depth = true};
    SetRenderTargetParameters(options, antiAliasing);
    return options;
}

std::shared_ptr<RenderTexture> RenderOffScreen(Kiln::Camera& camera, Kiln::Vector2Int size) {
    auto texture = std::make_shared<RenderTexture>(size, TargetOptions(kCameraAntiAliasing));
    const CameraTarget redirected{camera, texture};
    camera.Render();
    return texture;
}

void Paste(const Kiln::Bitmap& panel, Kiln::Vector2Int corner, Kiln::Bitmap& output) {
    for (int y = 0; y < panel.height; ++y) {
        std::copy_n(panel.At(0, y), panel.width * Kiln::Bitmap::kChannels, output.At(corner.x, corner.y + y));
    }
}

}  // namespace

MultipleCameraShots CreateCameraShotInfo(float dimension) {
    const float side = std::floor(kSmallPanelShare * dimension);
    const float middle = dimension - 2 * side;
    return {.outputSize = {dimension, dimension},
            .renderSizes = {{{dimension, side + middle}, {side, side}, {middle, side}, {side, side}}},
            .destPoints = {{{0, side}, {0, 0}, {side, 0}, {side + middle, 0}}}};
}

void SetRenderTargetParameters(Kiln::RenderTextureOptions& target, int antiAliasing) {
    target.samples = antiAliasing;
}

Kiln::Bitmap ReadBack(RenderTexture& texture, PixelFormat pixelFormat) {
    Kiln::Bitmap picture = texture.ReadPixels();
    if (pixelFormat == PixelFormat::ARGB32) return picture;
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += Kiln::Bitmap::kChannels) {
        picture.rgba[alpha] = 255;
    }
    return picture;
}

bool WriteImage(const std::filesystem::path& file, const Bytes& image) {
    if (image.empty()) return false;
    const Kiln::Status written = Kiln::Files::Write(file, image);
    if (!written) Kiln::Log::Error("ScreenshotFunctions: Unable to write {}: {}", file.string(), written.Reason());
    return static_cast<bool>(written);
}

bool PrepareFolder(const std::filesystem::path& folder) {
    const Kiln::Status created = Kiln::Files::CreateFolder(folder);
    if (!created) Kiln::Log::Error("ScreenshotFunctions: Unable to create {}: {}", folder.string(), created.Reason());
    return static_cast<bool>(created);
}

void CaptureScreenToFile(std::filesystem::path file, int superSize) {
    Kiln::Graphics::CaptureScreen(superSize, [file = std::move(file)](const Kiln::Bitmap& picture) {
        WriteImage(file, Kiln::ImageCodec::EncodePng(picture));
    });
}

Bytes ReadPixelsActiveRender(ImageFileFormat format, int quality) {
    return EncodeTextureToBytes(Kiln::Graphics::ReadScreen(), format, quality);
}

Bytes ReadPixelsFromRenderTexture(RenderTexture* texture, ImageFileFormat format, int quality) {
    if (texture) return EncodeTextureToBytes(ReadBack(*texture), format, quality);
    Kiln::Log::Warning("ReadPixelsFromRenderTexture: RenderTexture is Null - Skipping conversion to Bytes");
    return {};
}

Bytes ReadPixelsFromCamera(Kiln::Camera& camera, ImageFileFormat format, int quality) {
    return ReadPixelsFromCamera(camera, camera.PixelWidth(), camera.PixelHeight(), format, quality, PixelFormat::RGB24);
}

Bytes ReadPixelsFromCamera(Kiln::Camera& camera, int width, int height, ImageFileFormat format, int quality,
                           PixelFormat pixelFormat) {
    return EncodeTextureToBytes(ReadBack(*RenderOffScreen(camera, {width, height}), pixelFormat), format, quality);
}

Kiln::Routine ReadPixelsFromCameraEndOfFrame(std::filesystem::path file, Kiln::Ref<Kiln::Camera> camera, int width,
                                             int height, ImageFileFormat format, int quality, PixelFormat pixelFormat) {
    const auto texture = RenderOffScreen(*camera, {width, height});
    co_await Kiln::EndOfFrame{};
    WriteImage(file, EncodeTextureToBytes(ReadBack(*texture, pixelFormat), format, quality));
}

Bytes ReadPixelsFromCameraToMultiPanel(const PanelSetUp& setUp, float dimension, Kiln::Camera& camera, int antiAliasing,
                                       ImageFileFormat format, int quality) {
    const MultipleCameraShots layout = CreateCameraShotInfo(dimension);
    if (!(layout.renderSizes[1].x >= 1)) return {};  // too small to have its lower row

    Kiln::Bitmap output{static_cast<int>(layout.outputSize.x), static_cast<int>(layout.outputSize.y)};
    for (int panel = 0; panel < MultipleCameraShots::kPanels; ++panel) {
        const auto texture = RenderTexture::Temporary(layout.renderSizes[panel], TargetOptions(antiAliasing));
        texture->m_Name = fmt::format("RT_ScreenShotMultiPanel_RGB24_{}_{}", dimension, panel);
        const CameraTarget redirected{camera, texture};
        setUp(panel);
        camera.Render();
        Paste(ReadBack(*texture), layout.destPoints[panel], output);
    }
    return EncodeTextureToBytes(output, format, quality);
}

void RenderMultiPanelScreenshot(const PanelSetUp& setUp, float dimension, Kiln::Camera& camera,
                                const std::shared_ptr<RenderTexture>& target) {
    const MultipleCameraShots layout = CreateCameraShotInfo(dimension);
    const CameraTarget redirected{camera, target};
    for (int panel = 0; panel < MultipleCameraShots::kPanels; ++panel) {
        const Kiln::Vector2 corner = layout.destPoints[panel];
        camera.SetPixelRect(Kiln::Rect::FromMinMax(corner, corner + layout.renderSizes[panel]));
        setUp(panel);
        camera.Render();
    }
}

}  // namespace TarvanicStudios::Features::Screenshots::ScreenshotFunctions
