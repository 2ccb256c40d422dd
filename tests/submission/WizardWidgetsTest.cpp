/*
 * Builds small scenes in code, drives the submission wizard and a toggle bar through their own
 * methods, and reads back rectangles, stage state and anchors. OpenBareWizard supplies the scene
 * for the three wizard tests, while the toggle test makes its own canvas. The components are
 * looked up once the scene exists, since building it is what creates them. Positions are compared
 * with a tolerance, because layout works in fractions of a pixel.
 */
#include <gtest/gtest.h>

#include "app/kit/Widget.h"
#include "app/startup/Services.h"
#include "app/submission/Submission.h"
#include "submission/wizard/TrophySubmissionProcess.h"
#include "submission/wizard/widgets/SectionDialogBlock.h"
#include "submission/wizard/widgets/UISubmissionBoggle.h"
#include "support/TestApp.h"
#include "ui/layout/UISafeAreaController.h"

namespace {

using namespace Kiln;
using namespace Orivale;

void OpenBareWizard(TestApp& app) {
    app.BuildScene([] {
        App::BuildServices();
        CreateObject("Safe Area Controller").AddComponent<Tarvanic::Orivale::UI::Layout::UISafeAreaController>();
        App::SubmissionWizard()(nullptr);
    });
    app.Wait(1);
}

TEST(WizardWidgets, ThePanelsKeepClearOfANotchAndWithinSixteenToNine) {
    TestApp app{Device::Phone(), {800, 500}};
    OpenBareWizard(app);
    const RectTransform& panels = RectTransform::Of(*FindByName("Safe Area"));
    EXPECT_NEAR(panels.ScreenRect().x, 32, 1);
    EXPECT_NEAR(panels.ScreenRect().XMax(), 800 - 32, 1);

    app.Resize({1050, 450});
    // The panels may be no wider than 16:9, so a height of 450 allows 450 * 16 / 9 = 800. The
    // remaining 250 is split evenly, which puts the left edge at 125.
    EXPECT_NEAR(panels.ScreenRect().x, 125, 1);
    EXPECT_NEAR(panels.ScreenRect().width, 800, 1);
}

TEST(WizardWidgets, TheStagesAreClampedAtTheStartAndRefusedBeyondTheEnd) {
    TestApp app;
    OpenBareWizard(app);
    auto& wizard = *FindComponent<Submission::TrophySubmissionProcess>();
    wizard.PreviousStage();
    app.Wait(1);
    EXPECT_TRUE(wizard.processStages[0].panel->Object().IsActive());

    // Five steps lead from the first stage to Submit. The sixth throws and must leave the current
    // stage as it was.
    for (int stage = 0; stage < 5; ++stage) wizard.NextStage();
    EXPECT_THROW(wizard.NextStage(), std::out_of_range);
    EXPECT_EQ(wizard.CurrentStage(), Submission::SubmissionStage::Submit);
}

TEST(WizardWidgets, AMessageStandsBesideItsIconAsFarFromItAsFromTheEdge) {
    for (const auto& [device, size] :
         {std::pair{Device::Desktop(), Vector2Int{1280, 800}}, {Device::Phone(), {1280, 600}}}) {
        TestApp app{device, size};
        OpenBareWizard(app);
        auto& wizard = *FindComponent<Submission::TrophySubmissionProcess>();
        // Goes to Submit without filling in any stage, which is what brings up the error message.
        for (int stage = 0; stage < 5; ++stage) wizard.NextStage();
        app.Wait(1);

        const auto& block = *FindComponent<Submission::SectionDialogBlock>();
        EXPECT_EQ(block.icon->m_Icon.Get(), "error");
        EXPECT_EQ(block.textContent->Text().find("Unable to submit your design!\nOne or more stages"), 0U);
        EXPECT_EQ(block.textContent->Text().find('<'), std::string::npos);
        const Rect outer = RectTransform::Of(block.Object()).ScreenRect();
        const Rect icon = RectTransform::Of(block.icon->Object()).ScreenRect();
        const Rect text = RectTransform::Of(block.textContent->Object()).ScreenRect();
        EXPECT_NEAR(text.x - icon.XMax(), icon.x - outer.x, 0.5);
        EXPECT_NEAR(outer.XMax() - text.XMax(), icon.x - outer.x, 0.5);
        // Equal gaps alone would also pass if all were huge, so this caps them at a fortieth of
        // the width: 32 for 1280.
        EXPECT_LT(icon.x - outer.x, size.x / 40.0F);
    }
}

TEST(WizardWidgets, TheToggleBarFillsAndEmptiesInTurn) {
    TestApp app;
    app.BuildScene([] {
        const App::Widget bar = App::Box(App::ScreenCanvas("Canvas", 0), "Bar").Stretch();
        bar.Add<UISubmissionBoggle>().background = bar.Frame();
    });
    auto& toggle = *FindComponent<UISubmissionBoggle>();
    // Fills from 0 to 1, then empties again. After 0.2 seconds either direction should be about
    // halfway, and after 0.6 it must rest exactly on its end value.
    for (const float end : {1.0F, 0.0F}) {
        toggle.BoggleAnimate();
        app.Wait(0.2);
        EXPECT_NEAR(toggle.background->AnchorMax().x, 0.5, 0.1);
        app.Wait(0.4);
        EXPECT_EQ(toggle.background->AnchorMax().x, end);
    }
}

}  // namespace
