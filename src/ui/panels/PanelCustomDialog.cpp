/*
 * Hands the title and the comment to the dialog's two labels, which must both be set.
 */
#include "ui/panels/PanelCustomDialog.h"

#include "engine/canvas/graphics/Label.h"

namespace Tarvanic::Orivale::UI {

void PanelCustomDialog::SetDialogOutput(std::string title, std::string comment) {
    m_DialogTitle->SetText(std::move(title));
    m_DialogComment->SetText(std::move(comment));
}

}  // namespace Tarvanic::Orivale::UI
