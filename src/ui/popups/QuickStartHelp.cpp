/*
 * Shows one help page at a time, beginning with the first.
 */
#include "ui/popups/QuickStartHelp.h"

namespace Tarvanic::Orivale::UI {

void QuickStartHelp::OnCreate() {
    GenericCanvasPopup::OnCreate();
    // The base OnCreate has just filled these two fields. Overwriting them makes OnDisable unlock
    // the app and, if there is a manager, restore the GestureKit module, whatever was in use
    // before.
    m_OldLockdownAppInteraction = false;
    m_IsKilnEventModuleActive = false;
    SwitchPanel(0);
}

// An index outside the list hides every page and is still reported.
void QuickStartHelp::SwitchPanel(int index) {
    for (int page = 0; page < std::ssize(m_HelpPanels); ++page) {
        m_HelpPanels[page]->SetActive(page == index);
        if (page == index) ScrollToTop(*m_HelpPanels[page]);
    }
    PanelSwitched(index);
}

}  // namespace Tarvanic::Orivale::UI
