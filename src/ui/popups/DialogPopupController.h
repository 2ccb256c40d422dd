#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Scene.h"

namespace Tarvanic::Orivale::IO {
enum class eImportErrors : std::int32_t;
}
namespace Tarvanic::Orivale::UI {
class GenericDialogPopup;
}

namespace Tarvanic::Orivale::UI {

/// Opens message dialogs in the form that suits the screen.
class DialogPopupController : public Kiln::Component {
public:
    void OpenDialogPopup(std::string title, std::string body);
    /// Says why a design could not be loaded.
    void OpenDialogPopup(IO::eImportErrors result);

    Kiln::Blueprint m_DialogPopup_S169;
    Kiln::Blueprint m_DialogPopup_XL43;

private:
    GenericDialogPopup& Open() const;
};

}  // namespace Tarvanic::Orivale::UI
