/*
 * Declares a two-button pop-up that keeps a target object between setup and the press, so the
 * callback gets both the choice and its subject.
 */
#pragma once

#include <functional>
#include <string>

#include "ui/popups/PopupControllerBase.h"

namespace Kiln {
class Label;
}

namespace Tarvanic::Orivale::UI {

/// Two captioned buttons that report a choice about a shape.
class PopupButtonOptions : public PopupControllerBase {
public:
    using Callback = std::function<void(bool, Kiln::SceneObject*)>;

    // An empty callback is allowed; a press then only closes the pop-up.
    void SetButtonOutput(std::string leftButtontext, std::string rightButtontext, Kiln::SceneObject* primitiveTarget,
                         Callback actionCallback);
    void ButtonAction(bool action);

    Kiln::Ref<Kiln::Label> m_ButtonTextLeft;
    Kiln::Ref<Kiln::Label> m_ButtonTextRight;

private:
    Kiln::Ref<Kiln::SceneObject> m_PrimitiveTarget;
    Callback m_ActionCallback;
};

}  // namespace Tarvanic::Orivale::UI
