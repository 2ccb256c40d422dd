#pragma once

#include "engine/scene/Component.h"

namespace Kiln::Gui {

/// A component that draws immediate-mode controls above the canvases for as long as it is enabled.
class Drawer : public Component {
private:
    friend class Host;

    /// Runs once for every pass: a layout pass comes before each input event and before the frame is painted. Every
    /// run starts with the plain skin, no tint, the scale 1 and the depth 0.
    virtual void OnDraw() = 0;
    /// These stand in for `OnEnable` and `OnDisable`.
    virtual void OnShow() {}
    virtual void OnHide() {}

    void OnEnable() final;
    void OnDisable() final { OnHide(); }
};

}  // namespace Kiln::Gui
