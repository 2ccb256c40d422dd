/*
 * Looks for a dialog controller in the scene and opens a dialog with the title and advice that
 * belong to the missing program.
 */
#include "ui/popups/MissingHelperNotice.h"

#include "ui/popups/DialogPopupController.h"

namespace Tarvanic::Orivale::UI {

void ShowMissingHelper(HelperProgram program) {
    auto* dialogs = Kiln::FindComponent<DialogPopupController>();
    // The caller is not told that nothing was shown.
    if (!dialogs) return;
    // There is no default case: a new HelperProgram value needs its own case here, or the function
    // ends without a dialog.
    switch (program) {
        case HelperProgram::Browser:
            return dialogs->OpenDialogPopup(
                "Unable to open the page",
                "This computer has no program that opens web pages. Install xdg-utils and a web browser, then try "
                "again.");
        case HelperProgram::Mail:
            return dialogs->OpenDialogPopup(
                "Unable to write the mail",
                "This computer has no program that starts a mail. Install xdg-utils and a mail program, then try "
                "again.");
        case HelperProgram::PhotoPicker:
            return dialogs->OpenDialogPopup(
                "Unable to choose a photo",
                "This computer has no program for choosing a file. Install zenity, then try again.");
    }
}

}  // namespace Tarvanic::Orivale::UI
