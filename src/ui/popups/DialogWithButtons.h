/*
 * Declares a question pop-up whose texts and callback are set in one call and whose answers go
 * through one method.
 */
#pragma once

#include <functional>
#include <string>

#include "ui/popups/PopupControllerBase.h"

namespace Kiln {
class Label;
}

namespace Tarvanic::Orivale::UI {

/// A question with two answers. The left button answers true.
class DialogWithButtons : public PopupControllerBase {
public:
    void SetDialogOutput(std::string title, std::string comment, std::string leftButton, std::string rightButton,
                         std::function<void(bool)> actionCallback);
    // Only the press that starts the closing reaches the callback, so SetDialogOutput must have
    // run before a button can be pressed.
    void ButtonAction(bool action);

    Kiln::Ref<Kiln::Label> m_DialogTitle;
    Kiln::Ref<Kiln::Label> m_DialogComment;
    Kiln::Ref<Kiln::Label> m_TextButtonLeft;
    Kiln::Ref<Kiln::Label> m_TextButtonRight;

private:
    std::function<void(bool)> m_ActionCallback;
};

}  // namespace Tarvanic::Orivale::UI
