/*
 * Writes a title and a text into the two labels; an import error is first turned into a text and
 * shown under one fixed title.
 */
#include "ui/popups/GenericDialogPopup.h"

#include "designfiles/format/ImportErrors.h"
#include "editor/strings/FileIOStrings.h"
#include "engine/canvas/graphics/Label.h"

namespace Tarvanic::Orivale::UI {

namespace FileIOStrings = ::Orivale::LangaugeStrings::FileIOStrings;

void GenericDialogPopup::SetDialogOutput(std::string title, std::string comment) {
    m_DialogTitle->SetText(std::move(title));
    m_DialogComment->SetText(std::move(comment));
}

void GenericDialogPopup::SetDialogOutput(IO::eImportErrors error) {
    SetDialogOutput(FileIOStrings::dlgLoadFileFailedTitle, GetImportError(error));
}

std::string GenericDialogPopup::GetImportError(IO::eImportErrors error) {
    switch (error) {
        case IO::eImportErrors::TooManyAtoms: return FileIOStrings::dlgLoadTooManyAtoms;
        case IO::eImportErrors::CheckSumFail: return FileIOStrings::dlgLoadChecksumFailBody;
        // A value without its own case, including one added to the enum later, is shown through
        // IO::ToString behind a fixed English prefix.
        default: return "Unknown Error: " + IO::ToString(error);
    }
}

}  // namespace Tarvanic::Orivale::UI
