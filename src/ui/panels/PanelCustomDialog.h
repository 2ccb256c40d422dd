#pragma once

#include <string>

#include "ui/panels/PanelGenericControllerNonBlocking.h"

namespace Kiln {
class Label;
}

namespace Tarvanic::Orivale::UI {

/// A message that is part of its scene.
class PanelCustomDialog : public PanelGenericControllerNonBlocking {
public:
    void SetDialogOutput(std::string title, std::string comment);

    Kiln::Ref<Kiln::Label> m_DialogTitle;
    Kiln::Ref<Kiln::Label> m_DialogComment;
};

}  // namespace Tarvanic::Orivale::UI
