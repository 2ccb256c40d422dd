/*
 * Declares a message pop-up that takes either ready texts or an import error.
 */
#pragma once

#include <cstdint>
#include <string>

#include "ui/popups/PopupControllerBase.h"

namespace Tarvanic::Orivale::IO {
enum class eImportErrors : std::int32_t;
}
namespace Kiln {
class Label;
}

namespace Tarvanic::Orivale::UI {

/// A message with a title.
class GenericDialogPopup : public PopupControllerBase {
public:
    void SetDialogOutput(std::string title, std::string comment);
    void SetDialogOutput(IO::eImportErrors error);
    // Static, so the text for an error can be had without a pop-up being open.
    static std::string GetImportError(IO::eImportErrors error);

    Kiln::Ref<Kiln::Label> m_DialogTitle;
    Kiln::Ref<Kiln::Label> m_DialogComment;
};

}  // namespace Tarvanic::Orivale::UI
