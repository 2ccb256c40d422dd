/*
 * Gives the popup a timed close, and on closing, whether by the timer or not, notifies the
 * competition's information object if there is one.
 */
#include "ui/popups/CompetitionAlert.h"

#include "submission/competition/CompetitionInfo.h"

namespace Tarvanic::Orivale::UI {
namespace {

constexpr float kSecondsShown = 30;

}  // namespace

void CompetitionAlert::PopupIsShown() {
    PopupControllerBase::PopupIsShown();
    StartTimer("ClosePopup", kSecondsShown, [this] { ClosePopup(); });
}

void CompetitionAlert::PopupIsClosed() {
    PopupControllerBase::PopupIsClosed();
    if (auto* competition = Network::CompetitionInfo::Instance()) competition->CompetitionPopupClosed();
}

}  // namespace Tarvanic::Orivale::UI
