/*
 * Builds the whole submission as a single canvas with three kinds of card: the rules, the form and
 * a result. The process component is added to the canvas first, because the buttons capture it by
 * reference and the cards fill in its fields. From then on control runs one way, from a button to
 * a method of the process, which holds the panels it needs to switch between. Nothing here hides a
 * panel, so the cards leave this builder active.
 */
#include "app/kit/Dialogs.h"
#include "app/submission/Submission.h"
#include "app/submission/WizardPages.h"
#include "submission/dialog/SubmissionProcess.h"
#include "submission/dialog/SubmissionUploadButton.h"
#include "ui/widgets/UILoadingBar.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Theme;
using Tarvanic::Orivale::Network::SubmissionProcess;

namespace {

// The card is 720 wide and centred. Its pinned height of 0 is a placeholder, since the column is
// fitted to whatever the caller adds below the title bar.
Widget Card(Widget canvas, const std::string& title) {
    const Widget card = Box(canvas, title).Fill(kPanel, kPanelRadius).Pin({0.5F, 0.5F}, {}, {720, 0});
    card.Column(8, Padding::All(kMargin)).FitHeight();
    TitleBar(card, title);
    return card;
}

SceneObject& ContractCard(Widget canvas, SubmissionProcess& flow) {
    const Widget card = Card(canvas, "Rules and conditions");
    // A scrolling text has no height of its own to give to a card that fits its contents, so the
    // page fixes one: 250 in the compact form and 440 otherwise.
    const Widget page = Box(card, "Page").Height(CurrentForm() == Form::Compact ? 250 : 440);
    Text(ScrollColumn(page, "Rules Text", kGap, {.right = kMargin}), AssetText("submission/rules"));
    const Widget buttons = ButtonRow(card);
    PushButton(buttons, "close", "disagree", ButtonStyle::Secondary, [&flow] { flow.ContractDisagree(); });
    PushButton(buttons, "check", "agree", ButtonStyle::Primary, [&flow] { flow.ContractAgree(); });
    return card.Object();
}

SceneObject& FormCard(Widget canvas, SubmissionProcess& flow) {
    const Widget card = Card(canvas, "Submit your design");
    flow.m_NameInputField = *TextField(card, "First name", "Your first name");
    flow.m_EmailInputField = *TextField(card, "E-mail address", "Your e-mail address");
    flow.m_ToggleAgeGroup1424 = *CheckBox(card, kAgeGroupConsent);
    flow.m_ToggleDataRegulation = *CheckBox(card, kDataConsent);

    // The caption and the bar share one small column, and the loading bar component on it gets
    // references to both.
    const Widget progress = Box(card, "Upload Bar").Column(4);
    flow.m_UILoadingBar = progress.Add<Tarvanic::Orivale::UI::UILoadingBar>();
    flow.m_UILoadingBar->m_LoadingBarTitle = *Text(progress, "", TextStyle::Caption);
    flow.m_UILoadingBar->m_FillRectTransform = ProgressBar(progress);

    const Widget buttons = ButtonRow(card);
    flow.m_PrivacyPolicy =
        PushButton(buttons, "open_in_new", "privacy policy", ButtonStyle::Plain, SubmissionProcess::OpenPrivacyPolicy)
            .Object();
    Spacer(buttons);
    PushButton(buttons, "close", "cancel", ButtonStyle::Secondary, [&flow] { flow.SubmitButtonCancel(); });
    PushButton(buttons, "send", "upload", ButtonStyle::Primary, [&flow] {
        flow.SubmitButtonUpload();
    }).Add<Tarvanic::Orivale::UI::SubmissionUploadButton>();
    return card.Object();
}

// Serves both outcomes, which differ in their words and in the callback. The callback is moved
// into the button, so it must hold whatever it needs by itself.
SceneObject& ResultCard(Widget canvas, const std::string& title, const std::string& body,
                        std::function<void()> onContinue) {
    const Widget card = Card(canvas, title);
    Text(card, body);
    PushButton(ButtonRow(card), "check", "continue", ButtonStyle::Primary, std::move(onContinue));
    return card.Object();
}

SceneObject& BuildDialog(Transform* /*parent*/) {
    const Widget canvas = ScreenCanvas("Submission Dialog", Order::kSheet, CurrentForm());
    auto& flow = canvas.Add<SubmissionProcess>();
    // Made before the cards so that it lies behind them, as later children of the canvas cover
    // earlier ones.
    flow.m_BackgroundBlocker = Box(canvas, "Scrim").Stretch().Fill(kScrim).Object();
    flow.m_ContractPanel = ContractCard(canvas, flow);
    flow.m_SubmitPanel = FormCard(canvas, flow);
    // It stays up after the upload, so it lies behind the two results.
    flow.m_SubmittingBlocker = Box(canvas, "Upload Blocker").Stretch().Add<Graphic>().Object();
    flow.m_SuccessPanel = ResultCard(canvas, "Thank you", "Your design has been entered. Good luck!",
                                     [&flow] { flow.ButtonSuccessPanelContinue(); });
    flow.m_FailurePanel = ResultCard(canvas, "The submission failed", "Your design is safe. Please try again later.",
                                     [&flow] { flow.ButtonFailurePanelContinue(); });
    return canvas.Object();
}

}  // namespace

Blueprint SubmissionDialog() {
    return BuildDialog;
}

}  // namespace Orivale::App
