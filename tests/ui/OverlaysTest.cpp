/*
 * Checks what moves or lies over the designer: easing curves, the tweens built on them, dialogs
 * and popups, the help, the sharing blocker and the timed notice. Most of it is about time, so a
 * test typically acts, looks before an animation has ended, waits, and looks again. Popups are
 * held through a Ref, which tests as false once its object has been destroyed; that is how a test
 * sees that a popup is gone. Tests that need the stage or the settings start a DesignerApp, while
 * the others make do with a bare TestApp.
 */
#include <gmock/gmock.h>

#include "app/kit/Dialogs.h"
#include "designfiles/format/ImportErrors.h"
#include "designfiles/sharing/NativeSharingTrophyAsOBJ.h"
#include "editor/interaction/EventSystemModuleManager.h"
#include "engine/platform/MediaPicker.h"
#include "engine/render/Camera.h"
#include "support/DesignerApp.h"
#include "ui/panels/PanelCustomDialog.h"
#include "ui/panels/PanelSlider.h"
#include "ui/popups/DialogPopupController.h"
#include "ui/popups/DialogWithButtons.h"
#include "ui/popups/GenericDialogPopup.h"
#include "ui/popups/GenericLoadingBarPopup.h"
#include "ui/popups/PanelSharingCameraBlocker.h"
#include "ui/popups/PopupButtonOptions.h"
#include "ui/tweens/TweenAction_CanvasGroupAlpha.h"
#include "ui/tweens/TweenAction_UIAnchorPositionAxis.h"
#include "ui/widgets/OrivaleExternalLinks.h"

namespace {

using namespace Kiln;
using namespace Orivale::App;
using namespace Tarvanic::Orivale::UI;
using namespace TarvanicStudios::Tweening::Ease;
using Tarvanic::Orivale::IO::eImportErrors;
using TarvanicStudios::Collection::Ease::Standard::EasingEquationsDouble;
using testing::ElementsAre;

// Outlasts the tweens started here with 0.2F and 0.3F as well as the fades of the dialogs.
constexpr double kFadeSeconds = 0.7;

TEST(Easing, EveryCurveRunsFromItsStartToItsEndThroughTheKnownValues) {
    // Linear is taken as the last curve, so one added to the enumeration after it would not be
    // checked.
    for (int index = 0; index <= static_cast<int>(Equations::Linear); ++index) {
        // The arguments are time, start, change and duration, so each curve must run from 3 to 3 +
        // 5 = 8 within 2.
        const auto ease = EasingEquationsDouble::Find(static_cast<Equations>(index));
        EXPECT_NEAR(ease(0, 3, 5, 2), 3, 0.01) << index;
        EXPECT_NEAR(ease(1.999999, 3, 5, 2), 8, 0.01) << index;
        // At the very end the value has to be exactly 8, as a tween that stops slightly short
        // would leave its object visibly off.
        EXPECT_EQ(ease(2, 3, 5, 2), 8) << index;
    }
    // Known points of the curves: 1 - 2 * 0.25 * 0.25 = 0.875 for the quadratic, 4 * 0.25 * 0.25 *
    // 0.25 = 0.0625 for the cubic, and for the bounce the low point between two hops, where only
    // the constant 0.75 remains.
    EXPECT_DOUBLE_EQ(EasingEquationsDouble::Find(Equations::QuadEaseInOut)(0.75, 0, 1, 1), 0.875);
    EXPECT_DOUBLE_EQ(EasingEquationsDouble::Find(Equations::CubicEaseInOut)(0.25, 0, 1, 1), 0.0625);
    EXPECT_NEAR(EasingEquationsDouble::Find(Equations::BounceEaseOut)(1.5 / 2.75, 0, 1, 1), 0.75, 1e-9);
}

TEST(Tweens, ANewFadeDropsTheOldCompletionAndAFadeWithNothingToDoCompletesAtOnce) {
    TestApp app;
    SceneObject& object = CreateObject("Faded");
    std::vector<int> completed;
    const auto fade = [&](int id, float offset, bool restart) {
        // The callback copies id, because it may run long after this call has returned, when the
        // parameter no longer exists.
        TweenAction_CanvasGroupAlpha::Begin(object, 0, offset, 0.3F, Equations::Linear, restart,
                                            [&, id] { completed.push_back(id); });
    };
    fade(1, 1, true);
    app.Wait(0.1);
    const float midway = object.GetComponent<CanvasGroup>()->Alpha();
    EXPECT_GT(midway, 0);
    // Without a restart the second fade goes on from the alpha reached so far and does not jump
    // back to 0. It also replaces the first one's callback, which is why 1 is absent from the list
    // at the end.
    fade(2, 1, false);
    EXPECT_EQ(object.GetComponent<CanvasGroup>()->Alpha(), midway);
    app.Wait(kFadeSeconds);
    EXPECT_EQ(object.GetComponent<CanvasGroup>()->Alpha(), 1);

    // The alpha is already 1, so there is nothing to animate, and the callback runs within the
    // call itself. The list is checked without any wait.
    fade(3, 1, false);
    EXPECT_THAT(completed, ElementsAre(2, 3));
}

TEST(Tweens, ASlideMovesOneAxisAndTakesItsTimeEvenWithoutDistance) {
    TestApp app;
    RectTransform& rect = RectTransform::Of(CreateObject("Slid"));
    rect.SetAnchoredPosition({7, 0});
    TweenAction_UIAnchorPositionAxis::Begin(rect.Object(), 10, 30, 0.2F, 1, Equations::BounceEaseOut);
    // The start value applies at once, before any frame: y jumps to 10 and later ends at 10 + 30 =
    // 40. The 7 in x has to survive both steps.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(7, 10));
    app.Wait(kFadeSeconds);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(7, 40));

    bool isDone = false;
    // Unlike the alpha fade, a slide without distance does not finish at once. It is still running
    // after two frames and reports back only later, so a caller can use it as a pause.
    TweenAction_UIAnchorPositionAxis::Begin(rect.Object(), 0, 0, 0, 0, Equations::Linear,
                                            [&](bool result) { isDone = result; });
    app.Skip(2);
    EXPECT_FALSE(isDone);
    app.Wait(kFadeSeconds);
    EXPECT_TRUE(isDone);
}

TEST(Dialogs, AMessageNamesTheLoadErrorAndIgnoresATapBesideItForASecond) {
    EXPECT_EQ(GenericDialogPopup::GetImportError(eImportErrors::TooManyAtoms), "Exceeds the maximum number of shapes");
    // An error without a text of its own falls back to a general message with the error's name in
    // it.
    EXPECT_EQ(GenericDialogPopup::GetImportError(eImportErrors::FileException), "Unknown Error: FileException");

    DesignerApp app;
    app.Find<DialogPopupController>().OpenDialogPopup(eImportErrors::CheckSumFail);
    const Ref dialog{app.Find<GenericDialogPopup>()};
    EXPECT_EQ(dialog->m_DialogTitle->Text(), "Unable to open design");
    EXPECT_EQ(dialog->m_DialogComment->Text(), "Invalid file, checksum validation failed.");

    // A tap beside the card is ignored during the first second, so the tap that led to the message
    // cannot also dismiss it unread. The same tap closes it after that.
    app.Skip();
    app.Tap({400, 60});
    EXPECT_FALSE(dialog->IsPopupClosing());
    app.Wait(1);
    app.Tap({400, 60});
    app.Wait(kFadeSeconds);
    EXPECT_FALSE(dialog);
    // Neither tap may pass through to the stage and build a shape there.
    EXPECT_THAT(app.Atoms(), testing::IsEmpty());
}

TEST(Dialogs, OnlyTheFirstAnswerCounts) {
    DesignerApp app;
    std::vector<bool> answers;
    const Ref dialog{Instantiate(QuestionDialog()).GetComponent<DialogWithButtons>()};
    dialog->SetDialogOutput("Title", "Body", "yes", "no", [&](bool answer) { answers.push_back(answer); });
    // Both answers arrive before any frame has passed, so the popup still exists for the second
    // one and has to ignore it by itself.
    dialog->ButtonAction(false);
    dialog->ButtonAction(true);
    app.Wait(kFadeSeconds);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(dialog);
}

TEST(Dialogs, ALongMessageShrinksUntilItFitsAPhone) {
    TestApp app{Device::Phone(), {640, 300}};
    app.BuildScene([] {});
    // Builds the message from the given number of equal sentences and returns the label, which
    // belongs to the dialog and lives only as long as it does.
    const auto show = [&](int sentences) -> Label& {
        std::string message;
        while (sentences-- > 0) message += "The design could not be written to its folder. ";
        auto& dialog = *Instantiate(MessageDialog(Form::Compact)).GetComponent<GenericDialogPopup>();
        dialog.SetDialogOutput("Unable to save design", message);
        app.Step(3);
        return *dialog.m_DialogComment;
    };
    // Two sentences fit, so the font keeps its full size of 17; only the long message may shrink
    // it.
    EXPECT_EQ(show(2).FontSize(), 17);

    const Label& text = show(20);
    EXPECT_LT(text.FontSize(), 17);
    // The height the text needs at the label's width must not exceed the label's height, or its
    // end would be cut off.
    EXPECT_LE(text.PreferredSize(text.Frame().Size().x).y, text.Frame().Size().y);
    // The card is two levels above the label, so this depends on how the dialog is nested.
    const RectTransform& card = *text.Frame().Parent()->Parent();
    EXPECT_LE(card.Size().y, card.Parent()->Size().y);
}

TEST(Dialogs, AChoiceAboutAShapeIsReportedOnceAndThePopupGoes) {
    TestApp app;
    app.BuildScene([] {});
    SceneObject& shape = CreateObject("Shape");
    const Widget card = Box(ScreenCanvas("Choice", 0), "Card");
    // The card stays inactive while the popup's fields are filled in, and is switched on only when
    // they are complete.
    card.Object().SetActive(false);
    const Ref popup = &card.Add<PopupButtonOptions>();
    popup->m_TargetPanel = card.Object();
    popup->m_ButtonTextLeft = *Text(card, "");
    popup->m_ButtonTextRight = *Text(card, "");
    card.Object().SetActive(true);

    std::vector<std::pair<bool, SceneObject*>> answers;
    // The shape is handed in with the question and comes back with the answer, so the receiver
    // knows which one was meant.
    popup->SetButtonOutput("erase", "cancel", &shape,
                           [&](bool yes, SceneObject* on) { answers.emplace_back(yes, on); });
    EXPECT_EQ(popup->m_ButtonTextRight->Text(), "cancel");
    popup->ButtonAction(false);
    popup->ButtonAction(true);
    app.Wait(kFadeSeconds);
    EXPECT_THAT(answers, ElementsAre(std::pair{false, &shape}));
    EXPECT_FALSE(popup);
}

TEST(Dialogs, AMessagePanelStartsClosedAndFadesInAndOut) {
    TestApp app;
    app.BuildScene([] {});
    const Widget card = Box(ScreenCanvas("Message", 0), "Card");
    auto& panel = card.Add<PanelCustomDialog>();
    panel.m_DialogTitle = *Text(card, "");
    panel.m_DialogComment = *Text(card, "");
    app.Skip(2);
    // The panel has not been opened yet and so becomes inactive at once. After an opening, the
    // same call fades first, which is why it is followed by a wait further down.
    panel.DisableThisPanel();
    EXPECT_FALSE(card.Object().IsActive());

    panel.SetDialogOutput("Title", "Comment");
    panel.EnableThisPanel();
    // Read right after opening, when the fade has barely begun.
    EXPECT_LT(card.Get<CanvasGroup>().Alpha(), 0.5F);
    app.Wait(kFadeSeconds);
    EXPECT_EQ(card.Get<CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(panel.m_DialogComment->Text(), "Comment");
    panel.DisableThisPanel();
    app.Wait(kFadeSeconds);
    EXPECT_FALSE(card.Object().IsActive());
}

TEST(Dialogs, TheLoadingBarFillsItsTrack) {
    DesignerApp app;
    auto& bar = *Instantiate(LoadingBarDialog(Form::Large)).GetComponent<GenericLoadingBarPopup>();
    app.Skip();
    EXPECT_EQ(bar.m_FillRectTransform->Size().x, 0);
    bar.SetLoadingBar(0.5F);
    // The fill is measured against its parent, the track, so the check holds whatever the width of
    // the dialog.
    EXPECT_NEAR(bar.m_FillRectTransform->Size().x, bar.m_FillRectTransform->Parent()->Size().x / 2, 0.01);
}

TEST(Dialogs, TheHelpLocksTheAppAndSwitchesTheInputModuleUntilItIsClosed) {
    DesignerApp app;
    const auto& modules = app.Find<Tarvanic::Orivale::Interaction::EventSystemModuleManager>();
    app.TapOn("help");
    app.Wait(kFadeSeconds);
    // The lock and the input module are switched together by opening, and closing has to put both
    // back.
    EXPECT_TRUE(app.Settings().AppInteractionIsLocked);
    EXPECT_TRUE(modules.IsModuleSetToKiln());

    app.TapOn("Quick Help/tools");
    // Choosing a page hides the one shown before.
    EXPECT_TRUE(FindByName("tools page"));
    EXPECT_FALSE(FindByName("basics page"));

    app.TapOn("got it");
    app.Wait(kFadeSeconds);
    EXPECT_FALSE(FindByName("Quick Help"));
    EXPECT_FALSE(app.Settings().AppInteractionIsLocked);
    EXPECT_FALSE(modules.IsModuleSetToKiln());
}

TEST(Dialogs, EveryPageOfTheHelpShowsAllItsTipsWhole) {
    const std::pair<Device (*)(), Vector2Int> screens[] = {{Device::Phone, {1280, 600}},
                                                           {Device::Phone, {850, 400}},
                                                           {Device::Desktop, {1280, 800}},
                                                           {Device::Tablet, {1024, 768}}};
    for (const auto& [device, size] : screens) {
        DesignerApp app{device(), size};
        app.TapOn("help");
        app.Wait(kFadeSeconds);
        for (const std::string page : {"basics", "camera", "tools"}) {
            app.TapOn("Quick Help/" + page);
            app.Skip(2);
            SceneObject& view = app.Shown(page + " page");
            const Rect shown = RectTransform::Of(view).ScreenRect();
            // Only the vertical extent of the rows is compared, with half a pixel of tolerance for
            // rounding. Every tip has to be in view without scrolling.
            for (const Transform* row : view.GetComponent<ScrollView>()->m_Content->Object().Transform().Children()) {
                const Rect whole = RectTransform::Of(row->Object()).ScreenRect();
                EXPECT_TRUE(whole.y >= shown.y - 0.5F && whole.YMax() <= shown.YMax() + 0.5F)
                    << page << " on " << device().name << " " << size.x << "x" << size.y;
            }
        }
    }
}

TEST(Dialogs, AMissingHelperProgramIsNamedToTheUser) {
    DesignerApp app;
    app.BuildBranchingDesign(1);
    // Makes the platform report that it can neither open pages, nor send mail, nor pick files.
    app.Platform().m_CanOpenUrls = app.Platform().m_CanSendMail = app.Platform().m_CanPick = false;
    // Starts with a result other than the one expected, so the last check passes only if the
    // callback has really run.
    PickResult picked = PickResult::Selected;
    // An empty title marks a case that shows no dialog: the picker reports through its callback,
    // and that is checked after the loop.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {Orivale3D::DesignStudio::OrivaleExternalLinks::OpenPrivacyPolicy, "Unable to open the page"},
        {[] { FindComponent<Tarvanic::Orivale::IO::NativeSharingTrophyAsOBJ>()->ShareTrophyAsObjViaMail(); },
         "Unable to write the mail"},
        {[&picked] { MediaPicker::Pick({}, [&picked](PickResult result, const Bitmap&) { picked = result; }); }, ""},
    };
    for (const auto& [start, title] : cases) {
        start();
        app.Skip(2);
        if (title.empty()) continue;
        const Ref dialog{app.Find<GenericDialogPopup>()};
        EXPECT_EQ(dialog->m_DialogTitle->Text(), title);
        EXPECT_THAT(dialog->m_DialogComment->Text(), testing::HasSubstr("Install xdg-utils"));
        // Closed without a fade, and a frame is let through, so the next round finds its own
        // dialog and not this one.
        dialog->ClosePopupImmediately();
        app.Skip();
    }
    EXPECT_EQ(picked, PickResult::Unavailable);
}

TEST(Dialogs, TheSharingBlockerRestsTheViewAndCallsBackOnceAfterSevenSeconds) {
    DesignerApp app;
    const Camera& camera = *Camera::Main();
    int calls = 0;
    auto& blocker = *Instantiate(SharingBlocker()).GetComponent<PanelSharingCameraBlocker>();
    blocker.SetupAutoCloseFunction([&] { ++calls; });
    // The two waits lie around the seven seconds: no call after 6.8 and exactly one after 7.8.
    app.Wait(6.8);
    EXPECT_FALSE(camera.IsEnabled());
    EXPECT_EQ(calls, 0);
    app.Wait(1);
    EXPECT_EQ(calls, 1);
    // The camera is expected back only after the popup has been closed and its fade is over.
    blocker.ClosePopup();
    app.Wait(kFadeSeconds);
    EXPECT_TRUE(camera.IsEnabled());
}

TEST(Notice, DismissingItEarlyDoesNotCutTheNextOneShort) {
    DesignerApp app;
    auto& notice = app.Find<PanelSlider>();
    notice.EnablePanel();
    // The first notice goes after 3 seconds, and the second opens 0.7 seconds later. A notice
    // lasts between 4.5 and 6.5 seconds, so a timer left over from the first would run out 0.8 to
    // 2.8 seconds into the second and hide it before the check at 4.5.
    app.Wait(3);
    notice.DisablePanel();
    app.Wait(kFadeSeconds);
    EXPECT_FALSE(notice.m_PanelReference->IsActiveSelf());

    notice.EnablePanel();
    app.Wait(4.5);
    EXPECT_TRUE(notice.m_PanelReference->IsActiveSelf());
    // At 6.5 seconds the second notice has to have gone by itself, so dismissing the first must
    // not have stopped the timer for good.
    app.Wait(2);
    EXPECT_FALSE(notice.m_PanelReference->IsActiveSelf());
}

}  // namespace
