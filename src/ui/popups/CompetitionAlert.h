#pragma once

#include "ui/popups/PopupControllerBase.h"

namespace Tarvanic::Orivale::UI {

/// A pop-up about the competition. It closes by itself after a while or on a pause, and reports that it has closed.
class CompetitionAlert : public PopupControllerBase {
private:
    void PopupIsShown() override;
    void PopupIsClosed() override;
    void OnPause(bool /*paused*/) override { ClosePopupImmediately(); }
};

}  // namespace Tarvanic::Orivale::UI
