#pragma once

#include <functional>
#include <string>

#include "ui/panels/PanelGenericController.h"

namespace Kiln {
class Label;
}

namespace Tarvanic::Orivale::UI {

/// Asks whether to go ahead with a highlighted chain. Every question is answered exactly once: dismissing it says no.
class ToolPanelChainOptions : public PanelGenericController {
public:
    using Callback = std::function<void(bool, Kiln::SceneObject*)>;

    void SetChainSubpaneltext(std::string leftString, std::string rightString, Kiln::SceneObject* rootObjectofChain,
                              Callback callback);
    /// The left button answers true.
    void ButtonSelectedLeftRight(bool result);

    Kiln::Ref<Kiln::Label> m_ButtonTextLeft;
    Kiln::Ref<Kiln::Label> m_ButtonTextRight;

private:
    void OnClosing() override { Answer(false); }
    void OnDisable() override { Answer(false); }

    void Answer(bool result);

    Callback m_Callback;
    Kiln::Ref<Kiln::SceneObject> m_RootObjectofChain;
};

}  // namespace Tarvanic::Orivale::UI
