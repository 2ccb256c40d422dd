/*
 * Enables the tool bar's buttons together, or all but one of them off.
 */
#include "ui/designer/ToolbarController.h"

#include "ui/designer/ButtonIconBlock.h"

namespace Tarvanic::Orivale::UI {

void ToolbarController::EnableButtons() {
    for (ButtonIconBlock* button : buttons) button->SetInteractable(true);
}

void ToolbarController::DisableButtons(const ButtonIconBlock* excluded) {
    // A null `excluded` disables every button that is not locked.
    for (ButtonIconBlock* button : buttons) button->SetInteractable(button == excluded);
}

}  // namespace Tarvanic::Orivale::UI
