#pragma once

#include "ui/panels/FadingPanel.h"

namespace Tarvanic::Orivale::UI {

/// A panel that leaves the rest of the interface usable.
class PanelGenericControllerNonBlocking : public FadingPanel {
public:
    PanelGenericControllerNonBlocking() : FadingPanel(0.3F) {}

    void EnableThisPanel() {
        if (!IsAnimating()) Open();
    }
    /// The argument lets it serve as a result callback.
    void DisableThisPanel(bool /*result*/ = false) { Close(); }
};

}  // namespace Tarvanic::Orivale::UI
