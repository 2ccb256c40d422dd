/*
 * Fills in a two-button question and passes the first answer to the stored callback.
 */
#include "ui/popups/DialogWithButtons.h"

#include "engine/canvas/graphics/Label.h"

namespace Tarvanic::Orivale::UI {

void DialogWithButtons::SetDialogOutput(std::string title, std::string comment, std::string leftButton,
                                        std::string rightButton, std::function<void(bool)> actionCallback) {
    m_DialogTitle->SetText(std::move(title));
    m_DialogComment->SetText(std::move(comment));
    m_TextButtonLeft->SetText(std::move(leftButton));
    m_TextButtonRight->SetText(std::move(rightButton));
    m_ActionCallback = std::move(actionCallback);
}

// Closing comes first, so a second press during the fade-out gets false and is dropped. The
// callback must not be empty, since calling an empty std::function throws.
void DialogWithButtons::ButtonAction(bool action) {
    if (CloseWithAnswer()) m_ActionCallback(action);
}

}  // namespace Tarvanic::Orivale::UI
