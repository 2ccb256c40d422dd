#pragma once

#include "ui/popups/PopupControllerBase.h"

namespace Kiln {
class RectTransform;
}

namespace Tarvanic::Orivale::UI {

/// Shows how far a design has loaded.
class GenericLoadingBarPopup : public PopupControllerBase {
public:
    /// From 0 to 1.
    void SetLoadingBar(float value);

    /// Authored at its full width.
    Kiln::Ref<Kiln::RectTransform> m_FillRectTransform;

private:
    void PopupAwake() override;

    float m_Width = 0;
};

}  // namespace Tarvanic::Orivale::UI
