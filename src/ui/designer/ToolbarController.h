#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::UI {

class ButtonIconBlock;

/// Enables and disables the buttons of a tool bar together.
class ToolbarController : public Kiln::Component {
public:
    void EnableButtons();
    void DisableButtons(const ButtonIconBlock* excluded);

    std::vector<Kiln::Ref<ButtonIconBlock>> buttons;
};

}  // namespace Tarvanic::Orivale::UI
