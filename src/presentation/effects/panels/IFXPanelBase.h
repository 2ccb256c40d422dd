#pragma once

#include "engine/scene/Component.h"

namespace Kiln {
class Button;
class Slider;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI {

class BackgroundBlocker;
class ToolbarController;

/// A panel that tunes one effect of the photo studio. It opens over the blocker, at once and without blurring the view.
class IFXPanelBase : public Kiln::Component {
public:
    /// Does nothing if the effect cannot run here.
    void OpenPanel();
    virtual void ClosePanelCallback();

    Kiln::Ref<ToolbarController> m_ToolbarController;
    Kiln::Ref<BackgroundBlocker> m_BackgroundBlocker;

protected:
    void OnCreate() override { Object().SetActive(false); }
    static void ShowChosen(Kiln::Button& button, bool isChosen);
    /// Shows a stored amount on its slider, without telling the panel, so that an effect that is off stays off until
    /// the slider moves. An effect turned down to the slider's minimum is shown at `comeback` instead, and then this
    /// is true: the panel brings the effect back at the slider's value, also when the slider already stood there.
    static bool ShowStoredAmount(Kiln::Slider& slider, float stored, float comeback);

private:
    virtual bool IsEffectValid() const = 0;
    /// Shows the stored look on the panel's controls.
    virtual void SetInitialInterfaceState() = 0;
};

}  // namespace Tarvanic::Orivale::UI
