#pragma once

#include "ui/panels/FadingPanel.h"

namespace Tarvanic::Orivale::UI {

class BackgroundBlocker;

/// A panel that opens over a blocker, and closes when the blocker is pressed.
class PanelGenericController : public FadingPanel {
public:
    PanelGenericController() : FadingPanel(0.2F) {}

    /// Ignored during a fade and while two or more fingers are down.
    virtual void EnableThisPanel(bool enableBlur);
    void DisableThisPanel();
    /// Closes it as a press on the blocker would.
    void CloseViaBlocker();

    /// Chooses between the designer's and the studio's colours.
    bool m_IsDesigner = true;
    bool m_BlockerCanClosePanel = true;
    bool m_BlockerRequired = true;
    Kiln::Ref<BackgroundBlocker> m_BackgroundBlocker;

protected:
    void OnCreate() override;
    /// At the end of every closing fade, whatever began it.
    virtual void OnClosedViaBlocker() {}

private:
    void OnClosed() final { OnClosedViaBlocker(); }
};

}  // namespace Tarvanic::Orivale::UI
