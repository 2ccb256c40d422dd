/*
 * Builds the objects that tell the player about the competition and lead to an entry. The status
 * object is handed four alert blueprints, two texts in two forms, which are not built until
 * something runs them. The design project receives the wizard's blueprint, and a click on the
 * navigation bar's button asks that project for a submission. The same button is passed on to the
 * sliding notice, so both must be built against one button.
 */
#include "app/submission/Submission.h"

#include "app/kit/Dialogs.h"
#include "editor/project/TrophyProject.h"
#include "editor/strings/SubmissionStrings.h"
#include "engine/canvas/Canvas.h"
#include "submission/competition/CompetitionInfo.h"
#include "submission/competition/SubmissionNotification.h"
#include "ui/panels/PanelSlider.h"
#include "ui/popups/CompetitionAlert.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Theme;
using namespace Tarvanic::Orivale;

namespace {

struct AlertCopy {
    const char* name;
    const char* icon;
    const char* title;
    const char* body;
};

constexpr AlertCopy kCompetitionOpen{
    "Competition Alert", "emoji_events", "The competition is open",
    "Your design could become the next Orivale trophy. Build one from 30 shapes or more, then tap the submit button in "
    "the navigation bar."};
constexpr AlertCopy kBelowVersion{
    "Below Version Alert", "system_update", LangaugeStrings::SubmissionStrings::updateToEnter,
    "The competition is open, but this version of Orivale is too old to take part. Install the latest version to "
    "submit a design. Your designs will be kept."};

// Captures the copy and the form by value, because the blueprint runs after this call has
// returned. The callbacks hold the alert by reference, which works because it sits on the same
// canvas as the button and the scrim that use it.
Blueprint Alert(AlertCopy copy, Form form) {
    return [=](Transform*) -> SceneObject& {
        const Overlay overlay = DialogOverlay(copy.name, form);
        auto& alert = overlay.canvas.Add<UI::CompetitionAlert>();
        alert.m_TargetPanel = overlay.all.Object();
        Glyph(overlay.card, copy.icon, 64, kAccent);
        CenteredText(overlay.card, copy.title, TextStyle::Title);
        CenteredText(overlay.card, copy.body);
        const Widget buttons = ButtonRow(overlay.card).Row(kGap, {.top = 4}, Alignment::kMiddleCenter);
        PushButton(buttons, "check", "ok", ButtonStyle::Primary, [&alert] { alert.ClosePopup(); });
        OnClick(overlay.scrim, [&alert] { alert.ClosePopupDelayed(); });
        return alert.Object();
    };
}

void BuildNotice(Button& submitButton) {
    const Widget canvas = ScreenCanvas("Competition Notice", Order::kNotice);
    const Widget place = Box(canvas, "Notice Place");
    auto& slider = place.Add<UI::PanelSlider>();
    // The slider has to exist before this line, since its default size is what the pinned place is
    // sized by.
    const Widget bar = Box(place.Pin({1, 0}, {0, kMargin}, slider.m_DefaultSize), "Notice").Stretch();
    const Widget card = Box(bar, "Card").Stretch({.right = kGap}).Fill(kPanel, kPanelRadius);
    card.Row(16, {.left = 20, .right = kGap});
    slider.m_RootCanvasRectTransform = canvas.Frame();
    slider.m_PanelReference = bar.Object();
    OnClick(card, [&slider] { slider.DisablePanel(); });
    Glyph(card, "emoji_events", 40, kAccent);

    auto& notification = canvas.Add<UI::SubmissionNotification>();
    notification.m_PanelSlider = slider;
    // The label starts empty and is handed over with the card, so its wording is not decided here.
    notification.m_ButtonText = *Text(card, "");
    notification.m_Button = card.Object();
    notification.m_SubmissionNavBarButton = submitButton;
}

}  // namespace

void BuildCompetitionStatus() {
    auto& status = CreateObject("Competition Status").AddComponent<Network::CompetitionInfo>();
    status.m_CompetitionDataAsset = std::make_shared<Network::CompetitionDataAsset>();
    // XL43 fields take the large form and S169 fields the compact one, so a new alert needs both.
    status.m_CompetitionAlert_XL43 = Alert(kCompetitionOpen, Form::Large);
    status.m_CompetitionAlert_S169 = Alert(kCompetitionOpen, Form::Compact);
    status.m_BelowVersionAlert_XL43 = Alert(kBelowVersion, Form::Large);
    status.m_BelowVersionAlert_S169 = Alert(kBelowVersion, Form::Compact);
}

void BuildSubmission(Button& submitButton) {
    TrophyProject& project = *FindComponent<TrophyProject>();
    project.m_SubmissionBlueprint = SubmissionWizard();
    submitButton.Clicked.Subscribe(project, &TrophyProject::RequestSubmitTrophyDesign);
    BuildNotice(submitButton);
}

}  // namespace Orivale::App
