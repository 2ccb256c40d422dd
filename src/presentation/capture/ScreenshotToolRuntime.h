#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Kiln {
class Camera;
class Canvas;
}  // namespace Kiln

/// Renders the main camera at fixed sizes, as store listings need them, into "ScreenShots" in the project folder.
class ScreenshotToolRuntime : public Kiln::Component {
public:
    void TakeScreenshots();
    /// The same, but the files are written as the frame ends.
    void TakeScreenshotsEndOfFrame();
    /// The screen at twice its size.
    void CaptureScreenshot() const;
    /// Fills in the standard sizes.
    void BuildScreenshots();

    /// Leaves only the interface, on `m_CamReplaceColor`.
    void HideWorld();
    void RestoreWorld() const;
    /// Makes the canvases part of the main camera's picture.
    void ForceShowUI();
    void RestoreForceShowUI();

    std::vector<Kiln::Ref<Kiln::Canvas>> m_UICanvasReferences;
    bool m_ForceShowUI = false;
    bool m_HideWorld = false;
    Kiln::Color m_CamReplaceColor = Kiln::Colors::kClear;
    std::vector<Kiln::Vector2Int> m_Screenshots;
    /// Takes the place of the standard folder when it is set.
    std::filesystem::path m_Folder;

private:
    void OnFirstFrame() override { BuildScreenshots(); }

    std::filesystem::path PrepareFile(std::string_view prefix, std::string_view stamp, Kiln::Vector2Int size) const;
    void CaptureEachSize(std::string_view prefix,
                         const std::function<void(std::filesystem::path, Kiln::Vector2Int)>& capture);

    std::vector<Kiln::Ref<Kiln::Camera>> m_UICanvasRenderModeDefault;
    Kiln::LayerMask m_CamDefaultCullingMask = 0;
    Kiln::Color m_CamDefaultColor;
};
