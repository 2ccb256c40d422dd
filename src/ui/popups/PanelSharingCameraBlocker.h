#pragma once

#include <functional>

#include "foundation/ExecutionOrder.h"
#include "ui/popups/PopupControllerBase.h"

namespace Kiln {
class Camera;
class Label;
class Light;
}  // namespace Kiln

namespace TarvanicStudios::Orivale::Behaviours {
class AppModeController;
}

namespace Tarvanic::Orivale::UI {

/// Covers the screen while the share sheet is up, and rests the 3D view behind it.
class PanelSharingCameraBlocker : public PopupControllerBase {
public:
    using AutoCloseCompletion = std::function<void()>;

    /// Calls back after seven seconds, unless the pop-up is closing by then.
    void SetupAutoCloseFunction(AutoCloseCompletion onAutoCloseComplete);
    void ShowStatus(std::string text);

    int ExecutionOrder() const override { return ExecutionIndex::kPanelSharingCameraBlocker; }

    Kiln::Ref<Kiln::Camera> m_BlockerCamera;
    Kiln::Ref<Kiln::Label> m_Status;

private:
    void PopupIsShown() override;
    void OnDisable() override;
    void OnQuit() override;

    Kiln::Routine AutoClose(AutoCloseCompletion completion);
    void RestoreView();

    Kiln::Ref<Kiln::Camera> m_MainCamera;
    Kiln::Ref<Kiln::Light> m_MainShadowLight;
    Kiln::Ref<TarvanicStudios::Orivale::Behaviours::AppModeController> m_AppModeController;
};

}  // namespace Tarvanic::Orivale::UI
