#include "presentation/capture/ScreenshotToolRuntime.h"

#include <fmt/format.h>

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "foundation/ScopeExit.h"
#include "foundation/bytes/ImageFileFormat.h"
#include "foundation/paths/KilnDataPaths.h"
#include "foundation/time/UniversalDateTime.h"
#include "presentation/capture/ScreenshotFunctions.h"

namespace {

using namespace TarvanicStudios::Features::Screenshots::ScreenshotFunctions;
using Kiln::Camera;
using TarvanicStudios::Core::ImageFileFormat;
using TarvanicStudios::Core::Formatting::UniversalDateTime::GetTimeStamp_Y_M_D_HMS_Frame;
using TarvanicStudios::Core::KilnSupport::KilnDataPaths::GetProjectPathWithSubFolder;

constexpr int kQuality = 100;

}  // namespace

void ScreenshotToolRuntime::BuildScreenshots() {
    m_Screenshots = {{2732, 2048}, {1024, 768}};
}

void ScreenshotToolRuntime::TakeScreenshots() {
    CaptureEachSize("Snap", [](const std::filesystem::path& file, Kiln::Vector2Int size) {
        WriteImage(file, ReadPixelsFromCamera(*Camera::Main(), size.x, size.y, ImageFileFormat::PNG, kQuality,
                                              PixelFormat::ARGB32));
    });
}

void ScreenshotToolRuntime::TakeScreenshotsEndOfFrame() {
    CaptureEachSize("UI", [this](const std::filesystem::path& file, Kiln::Vector2Int size) {
        StartRoutine(ReadPixelsFromCameraEndOfFrame(file, Camera::Main(), size.x, size.y, ImageFileFormat::PNG,
                                                    kQuality, PixelFormat::ARGB32));
    });
}

void ScreenshotToolRuntime::CaptureScreenshot() const {
    CaptureScreenToFile(PrepareFile("UICS", GetTimeStamp_Y_M_D_HMS_Frame(), Kiln::Graphics::SizeOf(nullptr)), 2);
}

std::filesystem::path ScreenshotToolRuntime::PrepareFile(std::string_view prefix, std::string_view stamp,
                                                         Kiln::Vector2Int size) const {
    const std::filesystem::path folder =
        m_Folder.empty() ? GetProjectPathWithSubFolder("ScreenShots") : m_Folder.string();
    PrepareFolder(folder);
    return folder / fmt::format("{}_{}_{}x{}.png", prefix, stamp, size.x, size.y);
}

void ScreenshotToolRuntime::CaptureEachSize(
    std::string_view prefix, const std::function<void(std::filesystem::path, Kiln::Vector2Int)>& capture) {
    if (m_ForceShowUI) ForceShowUI();
    if (m_HideWorld) HideWorld();
    const ScopeExit restore{[this] {
        if (m_HideWorld) RestoreWorld();
        if (m_ForceShowUI) RestoreForceShowUI();
    }};
    const std::string stamp = GetTimeStamp_Y_M_D_HMS_Frame();
    for (const Kiln::Vector2Int& size : m_Screenshots) capture(PrepareFile(prefix, stamp, size), size);
}

void ScreenshotToolRuntime::HideWorld() {
    Camera& camera = *Camera::Main();
    m_CamDefaultCullingMask = std::exchange(camera.m_CullingMask, Kiln::Layers::Mask(Kiln::Layers::kInterface));
    m_CamDefaultColor = std::exchange(camera.m_Background, m_CamReplaceColor);
}

void ScreenshotToolRuntime::RestoreWorld() const {
    Camera::Main()->m_CullingMask = m_CamDefaultCullingMask;
    Camera::Main()->m_Background = m_CamDefaultColor;
}

void ScreenshotToolRuntime::ForceShowUI() {
    m_UICanvasRenderModeDefault.clear();
    for (Kiln::Canvas* canvas : m_UICanvasReferences) {
        m_UICanvasRenderModeDefault.emplace_back(canvas ? canvas->DrawingCamera() : nullptr);
        if (canvas) canvas->SetDrawingCamera(Camera::Main());
    }
}

void ScreenshotToolRuntime::RestoreForceShowUI() {
    const auto cameras = std::exchange(m_UICanvasRenderModeDefault, {});
    for (std::size_t index = 0; index < std::min(cameras.size(), m_UICanvasReferences.size()); ++index) {
        if (Kiln::Canvas* canvas = m_UICanvasReferences[index]) canvas->SetDrawingCamera(cameras[index]);
    }
}
