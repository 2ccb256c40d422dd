/*
 * Assembles the full-screen wizard: a list of stages on the left, the pages beside it, and a close
 * button below the list. The canvas carries the process, the preview and the upload component, so
 * pages and buttons can refer to them for as long as the wizard exists. AddStages builds the
 * pages, links the submit stage to the ones it sums up, and registers them in order with the
 * process. A stage reports its validation to the process through the subscription made there.
 */
#include "app/kit/Controls.h"
#include "app/submission/Submission.h"
#include "app/submission/WizardPages.h"
#include "engine/canvas/Canvas.h"
#include "submission/entry/SubmitToServer.h"
#include "submission/wizard/TrophySubmissionProcess.h"
#include "submission/wizard/UIGenericCanvasPanel.h"
#include "submission/wizard/stages/StageOptionalPhoto.h"
#include "submission/wizard/stages/StageOptionalText.h"
#include "submission/wizard/stages/StagePersonalDetails.h"
#include "submission/wizard/stages/StageSubmit.h"
#include "submission/wizard/widgets/SubmissionPreview.h"
#include "submission/wizard/widgets/SubmissionProcessItem.h"
#include "submission/wizard/widgets/SubmissionSafeArea.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Theme;
using namespace Submission;

namespace {

SubmissionProcessItem& ListItem(Widget list, const std::string& name) {
    const Widget row = Box(list, name + " Item").Height(kControlHeight).Row(10, {.left = kGap, .right = kGap});
    auto& item = row.Add<SubmissionProcessItem>();
    // Floating keeps the bar out of the row's layout, and being made first puts it behind the
    // check mark and the name.
    item.background = Box(row, "Bar").Floating().Stretch().Paint(kRaised, kControlRadius).Frame();
    item.checkMarkImage = *Glyph(row, "check_circle", 22);
    item.enabledCheckMarkColor = kAccent;
    item.disabledCheckMarkColor = kMuted.WithAlpha(0.3F);
    Text(row, name);
    return item;
}

/// Stages must be added in their order.
void AddStage(TrophySubmissionProcess& wizard, Widget list, const std::string& name, StagePanelBase& stage) {
    // The number is the count of stages added so far, so "Guidelines" becomes 0 and "Submit"
    // becomes 5. The values of SubmissionStage must follow the same order as the calls in
    // AddStages.
    stage.stageType = static_cast<SubmissionStage>(wizard.processStages.size());
    stage.onStageValidated.Subscribe(wizard, &TrophySubmissionProcess::SetStageValidatation);
    wizard.processStages.push_back({stage.stageType, stage, ListItem(list, name)});
}

void AddStages(const WizardPages& pages, Widget list, Widget canvas) {
    // Pages are built in a different order from the one they are shown in. The AddStage calls
    // below decide the order of the stages and of the list.
    StageSubmit& submit = pages.Submit();
    submit.stageOptionalText = pages.Description();
    submit.stageOptionalPhoto = pages.Photo();
    submit.stagePersonalDetails = pages.Details();
    submit.submissionPreview = pages.preview;
    submit.submitToServer = canvas.Add<Tarvanic::Orivale::Network::SubmitToServer>();
    // A later child of the canvas than the safe area, so when active it lies over the pages, the
    // list and the close button.
    submit.submissionBlocker = Box(canvas, "Upload Blocker").Stretch().Add<Graphic>().Object();
    submit.submissionBlocker->SetActive(false);

    AddStage(pages.wizard, list, "Guidelines", pages.Guidelines());
    AddStage(pages.wizard, list, "Rules", pages.Rules());
    // Taken from the submit stage and not from pages, because calling a page method again would
    // build a second page.
    AddStage(pages.wizard, list, "Description", *submit.stageOptionalText);
    AddStage(pages.wizard, list, "Photo", *submit.stageOptionalPhoto);
    AddStage(pages.wizard, list, "About you", *submit.stagePersonalDetails);
    AddStage(pages.wizard, list, "Submit", submit);
}

SceneObject& BuildWizard(Transform* /*parent*/) {
    const bool isCompact = CurrentForm() == Form::Compact;
    const Widget canvas = ScreenCanvas("Submission Wizard", Order::kSheet, CurrentForm());
    canvas.Add<CanvasGroup>().SetAlpha(0);
    auto& root = canvas.Add<UIGenericCanvasPanel>();
    root.deactivateOnAwake = false;
    root.destroyOnHidden = true;
    auto& wizard = canvas.Add<TrophySubmissionProcess>();

    // Outside the safe area, so the background still fills the whole canvas when the content is
    // inset.
    Box(canvas, "Backdrop").Stretch().Fill(kBackground);
    const Widget safe = Box(canvas, "Safe Area").Stretch();
    safe.Row(isCompact ? kGap : kMargin, Padding::All(isCompact ? kGap : 48))
        .Get<HorizontalLayoutGroup>()
        .m_ExpandChildHeight = true;
    canvas.Add<SubmissionSafeArea>().m_SafeAreaRectforms = {safe.Frame()};

    const Widget list = Box(safe, "Stages").Width(isCompact ? 156 : 230).Column(isCompact ? 2 : 6);
    Text(Box(list, "Heading").Row(0, {.left = kGap, .top = isCompact ? 14.0F : 32.0F, .bottom = kGap}), "Your entry",
         TextStyle::Muted);
    const Widget area = Box(safe, "Pages").Grow().Fill(kPanel, kPanelRadius);
    // The temporary WizardPages may go after this call, since the callbacks hold the wizard and
    // the stages themselves.
    AddStages({area, wizard, canvas.Add<SubmissionPreview>()}, list, canvas);
    // Must follow AddStages, which fills the list. The spacer takes the height that is left and
    // pushes the close button to the bottom.
    Spacer(list);
    PushButton(list, "close", "close", ButtonStyle::Secondary, [&wizard] { wizard.CloseSubmission(); });
    return canvas.Object();
}

}  // namespace

Blueprint SubmissionWizard() {
    return BuildWizard;
}

}  // namespace Orivale::App
