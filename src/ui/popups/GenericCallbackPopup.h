/*
 * Runs a stored callback at the end of closing, before the base class deactivates or destroys the
 * pop-up.
 */
#pragma once

#include <functional>
#include <utility>

#include "ui/popups/PopupControllerBase.h"

namespace Tarvanic::Orivale::UI {

/// Calls back when it has finished closing.
class GenericCallbackPopup : public PopupControllerBase {
public:
    void Initialise(std::function<void()> callback) { m_ClosePopupCallback = std::move(callback); }

private:
    void FinaliseClosePopup() override {
        // The member is emptied before the call, so the callback can store a new one through
        // Initialise without losing it.
        if (m_ClosePopupCallback) std::exchange(m_ClosePopupCallback, {})();
        PopupControllerBase::FinaliseClosePopup();
    }

    std::function<void()> m_ClosePopupCallback;
};

}  // namespace Tarvanic::Orivale::UI
