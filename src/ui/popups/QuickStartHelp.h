#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "ui/popups/GenericCanvasPopup.h"

namespace Tarvanic::Orivale::UI {

/// The pages of help that a first run opens with. Closing it always unlocks the app.
class QuickStartHelp : public GenericCanvasPopup {
public:
    void SwitchPanel(int index);

    std::vector<Kiln::Ref<Kiln::SceneObject>> m_HelpPanels;
    /// With the index of the page now shown.
    Kiln::Event<int> PanelSwitched;

private:
    void OnCreate() override;
};

}  // namespace Tarvanic::Orivale::UI
