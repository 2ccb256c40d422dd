/*
 * Puts a new dialog on the screen for each request, then fills it with a title and text or with an
 * import error.
 */
#include "ui/popups/DialogPopupController.h"

#include "designfiles/format/ImportErrors.h"
#include "settings/CustomSettings.h"
#include "ui/popups/GenericDialogPopup.h"

namespace Tarvanic::Orivale::UI {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void DialogPopupController::OpenDialogPopup(std::string title, std::string body) {
    Open().SetDialogOutput(std::move(title), std::move(body));
}

void DialogPopupController::OpenDialogPopup(IO::eImportErrors result) {
    Open().SetDialogOutput(result);
}

// Both blueprints must carry a GenericDialogPopup, because the result of GetComponent is
// dereferenced at once.
GenericDialogPopup& DialogPopupController::Open() const {
    const bool compact = CustomSettings::Settings().DeviceUseCompactInterface;
    return *Kiln::Instantiate(compact ? m_DialogPopup_S169 : m_DialogPopup_XL43).GetComponent<GenericDialogPopup>();
}

}  // namespace Tarvanic::Orivale::UI
