#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/ExecutionOrder.h"

namespace Kiln {
class Canvas;
}

namespace Tarvanic::Orivale::Gallery {

/// Sets a gallery scene up for the screen, and hands the chosen design over to the designer.
class GallerySceneController : public Kiln::Component {
public:
    /// An empty `filename` starts a new design. Only the first call of a scene counts.
    void LoadTrophyDesign(std::string directory, std::string filename, std::string extension);

    int ExecutionOrder() const override { return ExecutionIndex::kGallerySceneController; }

    /// They fade out before the designer opens; there is at least one.
    std::vector<Kiln::Ref<Kiln::Canvas>> m_MenuCanvases;
    float m_FadeOutPeriod = 0.5F;
    /// A `GenericCallbackPopup`, shown before a new design while the competition is open.
    Kiln::Blueprint m_DesignProcessPopupBlueprint;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnQuit() override;

    void FadeOutCanvases(const std::function<void()>& callback);
    void CallbackCanvasFadeComplete();
    static void LoadDesigner();

    std::size_t m_CanvasFadedCount = 0;
    bool m_IsHandingOver = false;
};

}  // namespace Tarvanic::Orivale::Gallery
