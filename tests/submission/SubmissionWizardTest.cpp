#include <gmock/gmock.h>

#include "app/submission/Submission.h"
#include "app/submission/WizardPages.h"
#include "editor/project/TrophyProject.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/Camera.h"
#include "foundation/bytes/Base64.h"
#include "submission/competition/CompetitionInfo.h"
#include "submission/entry/SubmitToServer.h"
#include "submission/network/WWWClient.h"
#include "submission/wizard/TrophySubmissionProcess.h"
#include "submission/wizard/stages/StageOptionalPhoto.h"
#include "submission/wizard/stages/StagePersonalDetails.h"
#include "submission/wizard/widgets/SectionDialogBlock.h"
#include "submission/wizard/widgets/UISubmissionBoggle.h"
#include "support/AwaitServer.h"
#include "support/DesignerApp.h"
#include "support/OnScreen.h"
#include "support/StandInServer.h"
#include "support/engine/ServerKeys.h"
#include "ui/popups/GenericDialogPopup.h"

namespace {

using namespace testing;
using namespace Kiln;
using namespace OnScreen;
using namespace Orivale::Submission;
using Tarvanic::Orivale::TrophyProject;
using Fault = StandInServer::Reply::Fault;
using TarvanicStudios::Features::Networking::WWWClient;
using Bytes = std::vector<std::uint8_t>;

/// Fades advance by at most one display frame a step, so they last longer than they do on a screen.
constexpr double kFadeSeconds = 0.7;

// Copies byte for byte by the string's own length, so the content of a form part can go to the
// image decoder even with zero bytes inside.
Bytes BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

/// The designer with 30 shapes, while the stand-in server has the competition open.
class Submission : public Test {
protected:
    // The order matters: the configuration is on disk before the restart, settings are changed
    // after it, and the design has its 30 shapes before a test taps "submit".
    Submission() {
        EXPECT_TRUE(Files::WriteText(m_App.DataFolder() / "config.json", m_Server.Configuration()));
        m_App.Restart();
        m_App.OpenDesigner();
        // Keeps the snapshot small and gives it a known size: AFullEntryArrivesIntact expects it
        // to be 128 pixels wide.
        m_App.Settings().CapSubmissionSnapshotDimension = 128;
        m_App.BuildBranchingDesign(TrophyProject::kMinAtomsForSubmission);
        // The first wait lets the app's time run until a check has begun, or has already ended
        // with the competition open. The second waits for the server's reply.
        EXPECT_TRUE(m_App.WaitUntil([] { return Status().IsFetching() || Status().m_CompetitionActive; }));
        EXPECT_TRUE(AwaitServer(m_App, [] { return Status().m_CompetitionActive; }));
        m_App.Wait(kFadeSeconds);
        // Dismisses the alert that the opening brings up, so that each test starts with nothing in
        // front of the designer. The waits on both sides let it fade in and out.
        Tap("ok");
        m_App.Wait(kFadeSeconds);
    }

    static Tarvanic::Orivale::Network::CompetitionInfo& Status() {
        return *Tarvanic::Orivale::Network::CompetitionInfo::Instance();
    }

    // The position is looked up at the moment of the tap, so the control has to be on screen
    // already. The wait afterwards lets the next stage fade in, so that taps can follow one
    // another directly.
    void Tap(const std::string& name) {
        m_App.Tap(CentreOf(name));
        m_App.Wait(kFadeSeconds);
    }

    // Typed text goes to the field that has the focus, so the tap has to come first.
    void Fill(const std::string& field, const std::string& text) {
        Tap(field);
        m_App.Type(text);
    }

    // Sets the value without opening the list. The index is the distance from the first option, so
    // the fourth option gives 3. The text must match an option exactly: one that is not in the
    // list would give the number of options, which is past the last index.
    static void Choose(const std::string& list, const std::string& option) {
        Dropdown& dropdown = *Named(list)->GetComponent<Dropdown>();
        dropdown.SetValue(static_cast<int>(std::ranges::find(dropdown.Options(), option) - dropdown.Options().begin()));
    }

    // Needs an open competition and a design of at least 30 shapes, or "submit" does not open the
    // wizard.
    void OpenAtDescription() {
        Tap("submit");
        FromGuidelinesToDescription();
    }

    // "agree" lets the user past the rules only once they have been scrolled through, hence the
    // large wheel turn before it. UnreadRulesOrAnIncompleteFormStopTheEntry shows that without it
    // the wizard stays at the rules.
    void FromGuidelinesToDescription() {
        Tap("next");
        m_App.Wheel(CentreOf("Rules Text"), -100);
        m_App.Wait(kFadeSeconds);
        Tap("agree");
    }

    // The part that the wizard and the single dialog have in common: name, address and both
    // consents. The name mixes characters of one, two and three bytes in UTF-8, so a wrong
    // conversion on the way to the server would show.
    void FillContact() {
        Fill("First name", "Zoë 李");
        Fill("E-mail address", "zoe@example.org");
        Tap("I am 14 to 24 years old");
        Tap("My details may be used as the privacy policy says");
    }

    // Age and country are required in the wizard but absent from the single dialog. Without them
    // the submit stage does not offer the entry.
    void FillDetails() {
        FillContact();
        Choose("Age", "17");
        Choose("Country", "Côte d'Ivoire");
    }

    void OpenAtSubmit() {
        OpenAtDescription();
        FromDescriptionToSubmit();
    }

    // The first "next" leaves the description and the second the photo, which are both optional.
    // The last one leaves the completed personal details.
    void FromDescriptionToSubmit() {
        Tap("next");
        Tap("next");
        FillDetails();
        Tap("next");
    }

    /// Taps the button, and waits for the request to end and for `next` to appear.
    void Upload(const std::string& button, const std::string& next) {
        // Taps directly and not through Tap(), which would first let a whole fade pass.
        m_App.Tap(CentreOf(button));
        // The client component is gone once the request has ended. It is also absent before the
        // request begins, so the wait for `next` is what shows that the upload ran to its end. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(AwaitServer(m_App, [] { return !FindComponent<WWWClient>(); }));
        ASSERT_TRUE(m_App.WaitUntil([&] { return Named(next); }));
        m_App.Wait(kFadeSeconds);
    }

    /// Has the status checked at once with the server giving `reply`, as the hourly check or the retry does, and waits
    /// for the check to end. Only the status takes the server's time: the clock stands still meanwhile.
    void Check(const StandInServer::Reply& reply) {
        m_Server.Answer(StandInServer::kInformationPath, reply);
        // Forgets the hour of the last good check, so that it cannot hold back the one asked for
        // next.
        m_App.Settings().LastSuccesfulHourCompCheck = -23;
        Status().CheckForCompetitionInfo();
        ASSERT_TRUE(AwaitServer(m_App, [] { return !Status().IsFetching(); }));
        // Gives the stage on show a moment to take up the new status before the caller looks at
        // it.
        m_App.Skip(2);
    }

    // Returns a new list at each call, holding only what came to the submit path, so status checks
    // do not change its size.
    std::vector<StandInServer::Request> Entries() const { return m_Server.Requests(StandInServer::kSubmitPath); }

    // Searches inactive objects too, so a wizard that was merely hidden counts as left behind. The
    // camera must again draw some layer besides the interface: a mask with just the interface bit
    // would give 0 here. The design must still have its 30 shapes.
    void ExpectBackInTheDesigner() {
        EXPECT_FALSE(FindComponent<TrophySubmissionProcess>(Search::IncludeInactive));
        EXPECT_FALSE(m_App.Settings().AppInteractionIsLocked);
        EXPECT_NE(Camera::Main()->m_CullingMask & ~Layers::Mask(Layers::kInterface), 0U);
        EXPECT_THAT(m_App.Atoms(), SizeIs(30));
    }

    // Declared before the app, so the server exists when the app is constructed and is destroyed
    // after it.
    StandInServer m_Server;
    DesignerApp m_App;
};

TEST_F(Submission, TheNoticeFollowsTheAlertAndASmallDesignIsRefused) {
    EXPECT_THAT(Texts(), HasSubstr("Competition open, 12 days left."));
    // One shape below the minimum of 30.
    m_App.BuildBranchingDesign(29);
    Tap("submit");
    EXPECT_THAT(Texts(), HasSubstr("requires at least 30 shapes"));
    EXPECT_FALSE(FindComponent<TrophySubmissionProcess>());
}

TEST_F(Submission, TheSubmitButtonWakesForAnOpeningThatCameWhileLocked) {
    using Information = StandInServer::Information;
    // Unlike Check(), this waits for the app to begin the check on its own, so the app's timer is
    // tested as well.
    const auto check = [&](const Information& reply) {
        m_Server.Answer(StandInServer::kInformationPath, {reply.ToXml()});
        m_App.Settings().LastSuccesfulHourCompCheck = -23;
        ASSERT_TRUE(m_App.WaitUntil([] { return Status().IsFetching(); }, 31));
        ASSERT_TRUE(AwaitServer(m_App, [] { return !Status().IsFetching(); }));
    };
    const auto canSubmit = [] { return Named("submit")->GetComponent<Button>()->IsInteractable(); };
    check({.competition = "NO"});
    // Opened afresh while the competition is closed, so the button starts switched off.
    m_App.OpenDesigner();
    m_App.Wait(2);
    EXPECT_FALSE(canSubmit());

    // The opening arrives under the lock, and the lock lasts another 15 seconds. A button that
    // reacted only at the moment of the change would miss it and stay off.
    m_App.Settings().AppInteractionIsLocked = true;
    check({});
    m_App.Wait(15);
    m_App.Settings().AppInteractionIsLocked = false;
    m_App.Skip(2);
    EXPECT_TRUE(canSubmit());
}

TEST_F(Submission, EveryStatusThatClosesTheCompetitionTurnsTheSubmitButtonOff) {
    using Information = StandInServer::Information;
    // Leaves the start of the check to the app, as in the test above, then allows two frames for
    // the button to follow.
    const auto check = [&](const StandInServer::Reply& reply) {
        m_Server.Answer(StandInServer::kInformationPath, reply);
        m_App.Settings().LastSuccesfulHourCompCheck = -23;
        ASSERT_TRUE(m_App.WaitUntil([] { return Status().IsFetching(); }, 31));
        ASSERT_TRUE(AwaitServer(m_App, [] { return !Status().IsFetching(); }));
        m_App.Skip(2);
    };
    const auto canSubmit = [] { return Named("submit")->GetComponent<Button>()->IsInteractable(); };
    ASSERT_TRUE(canSubmit());

    // Too old an app, found while the wizard is open: the alert waits for the wizard, the button does not.
    Tap("submit");
    // Asks for a version far above the app's own, so the competition counts as closed for this app
    // although it is running.
    check({Information{.minVersion = "99"}.ToXml()});
    EXPECT_THAT(Texts(), Not(HasSubstr("Update to enter")));
    Tap("close");
    // The alert was held back while the wizard was open and needs a moment to come up after it.
    m_App.Wait(2);
    EXPECT_THAT(Texts(), HasSubstr("Update to enter"));
    EXPECT_FALSE(canSubmit());
    Tap("ok");
    // Dismissing the alert must not switch the button on again.
    EXPECT_FALSE(canSubmit());

    // With nothing locked, after an opening: the server saying closed, and a check that fails.
    for (const StandInServer::Reply& closed :
         {StandInServer::Reply{Information{.competition = "NO"}.ToXml()}, {.body = "SUCCESS", .status = 500}}) {
        // Each round opens the competition first, so the button going off is the work of this
        // reply and not left over from the one before.
        check({Information{}.ToXml()});
        EXPECT_TRUE(canSubmit());
        check(closed);
        EXPECT_FALSE(canSubmit()) << closed.body;
    }
    // The failed check at the end of the loop has left the competition closed, so this tap must
    // not open the wizard.
    Tap("submit");
    EXPECT_FALSE(FindComponent<TrophySubmissionProcess>());
}

TEST_F(Submission, TheSubmitStageFollowsEachCheckAndARefusalGivesItsReasonAlone) {
    using Information = StandInServer::Information;
    // Collects the text of each block that the stage adds for a message. An empty list means that
    // nothing stands in the way of an entry.
    const auto blocks = [] {
        std::vector<std::string> texts;
        for (const SceneObject* block : FindObjects([](const SceneObject& o) { return o.Name() == "Text Block"; }))
            texts.push_back(block->GetComponent<SectionDialogBlock>()->textContent->Text());
        return texts;
    };
    // ElementsAre asks for exactly one block with exactly this text, so a general failure message
    // beside the reason would fail the test. `sent` is the number of entries before the attempt;
    // an unchanged number shows that nothing was posted.
    const auto expectRefused = [&](const std::string& reason, std::size_t sent) {
        EXPECT_FALSE(Named("submit design"));
        EXPECT_THAT(blocks(), ElementsAre(reason));
        EXPECT_THAT(Texts(), AllOf(Not(HasSubstr("failed")), Not(HasSubstr("try again")),
                                   Not(HasSubstr("Everything is ready"))));
        EXPECT_TRUE(Named("back"));
        EXPECT_EQ(Entries().size(), sent);
    };
    struct Case {
        StandInServer::Reply closing;
        std::string reason;
    };
    // Raised before each reopening, so the twelve rounds (six replies at two places) use 2031 to
    // 2042. An entry made with the status of an earlier check would carry the wrong year.
    int year = 2030;
    // The first three replies are complete and close the competition by version, by answer and by
    // time left. The next two say that it is open, but arrive with an error status or cut short.
    // The last says YES and gives nothing else but a year. None of these may leave the competition
    // open.
    for (const auto& [closing, reason] : std::vector<Case>{
             {{Information{.minVersion = "99"}.ToXml()}, "Update to enter"},
             {{Information{.competition = "NO"}.ToXml()}, "The competition is not open"},
             {{Information{.hoursLeft = "-5"}.ToXml()}, "The competition is not open"},
             {{.body = Information{}.ToXml(), .status = 500}, "The competition is not open"},
             {{.body = Information{}.ToXml(), .fault = Fault::Cut}, "The competition is not open"},
             {{.body = "<competition>YES</competition><entryYear>2040</entryYear>"}, "The competition is not open"},
         }) {
        // The status changes once before the submit stage has been reached and once while it is on
        // show, so the stage must be right both when it opens and when it is updated.
        for (const bool atGuidelines : {true, false}) {
            SCOPED_TRACE(closing.body + (atGuidelines ? " at the guidelines" : " at the submit stage"));
            const std::size_t sent = Entries().size();
            Tap("submit");
            if (!atGuidelines) {
                FromGuidelinesToDescription();
                FromDescriptionToSubmit();
                ASSERT_TRUE(Named("submit design"));
                EXPECT_THAT(blocks(), IsEmpty());
            }
            // A submission saves the design and so clears this mark, even if the upload then
            // fails. Finding it still set below shows that the refusal came before any such work.
            TrophyProject::SetTrophyIsDirtyState("test", true);
            Check(closing);
            if (atGuidelines) {
                FromGuidelinesToDescription();
                FromDescriptionToSubmit();
            }
            expectRefused(reason, sent);
            EXPECT_TRUE(TrophyProject::IsTrophyDirty()) << "not even saved";

            // The next check opens it again, with another year, and the stage offers the entry at once.
            Check({Information{.entryYear = std::to_string(++year)}.ToXml()});
            EXPECT_TRUE(Named("submit design"));
            EXPECT_THAT(blocks(), IsEmpty());
            EXPECT_THAT(Texts(), HasSubstr("Everything is ready"));
            Upload("submit design", "done");
            ASSERT_EQ(Entries().size(), sent + 1);
            // Ties the entry to the check just made and not to the year the app started with.
            EXPECT_EQ(Entries().back().Part("entryYear").content, std::to_string(year));
            Tap("done");
            ExpectBackInTheDesigner();
            m_App.Wait(kFadeSeconds);
            if (Named("ok")) Tap("ok");  // a notice held back while the wizard was open
        }
    }

    // A check that closes the competition while the entry is being made: nothing goes, and the stage is as before.
    OpenAtSubmit();
    std::size_t sent = Entries().size();
    // Pressed and released by hand with single frames, because Tap() would wait out a fade and the
    // entry could be gone by then. The upload bar shows that the work has begun.
    m_App.Press(CentreOf("submit design"));
    m_App.Skip();
    m_App.Release(CentreOf("submit design"));
    m_App.Skip();
    ASSERT_TRUE(Named("Upload Bar"));
    // Sets the status directly, without a request, so the closing falls between the tap and the
    // sending.
    Status().SetCurrentCompetitionInfo(Information{.competition = "NO"}.ToXml());
    m_App.Wait(2);
    expectRefused("The competition is not open", sent);
    EXPECT_FALSE(Named("done"));
    // A complete good check, whose status the last part of this test relies on.
    Check({Information{}.ToXml()});
    EXPECT_TRUE(Named("submit design"));

    // A check still running has set the status to the default, but the last one that ended still counts.
    m_Server.Answer(StandInServer::kInformationPath, {.fault = Fault::Stall});
    // The stalled reply keeps this check running to the end of the test, so the app is still
    // fetching when the entry is made.
    m_App.Settings().LastSuccesfulHourCompCheck = -23;
    Status().CheckForCompetitionInfo();
    ASSERT_TRUE(Status().IsFetching());
    m_App.Skip(2);
    sent = Entries().size();
    m_App.Tap(CentreOf("submit design"));
    ASSERT_TRUE(AwaitServer(m_App, [&] { return Entries().size() > sent; }));
    EXPECT_EQ(Entries().back().Part("entryYear").content, "2027");
    EXPECT_TRUE(Status().IsFetching());
}

TEST_F(Submission, TwoTabsInAFrameKeepEveryLetterOfAboutYou) {
    OpenAtDescription();
    Tap("next");
    Tap("next");
    Choose("Gender (optional)", "Self-describe");
    // One frame for the choice to take effect before the field for the user's own words is looked
    // up.
    m_App.Skip();
    const auto field = [](const std::string& name) { return Named(name)->GetComponent<TextInput>(); };
    const StagePersonalDetails& details = m_App.Find<StagePersonalDetails>();
    for (const auto& [name, email, own] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"abc", "def", "ghi"}, {"Zoë 李", "zoë@例え.jp", "Ünïçødé ⚧"}}) {
        // Emptied for each round, since the second would otherwise add to the text of the first.
        for (const char* input : {"First name", "E-mail address", "In your own words"}) field(input)->SetText("");
        Tap("First name");
        // As a quick typist or a tool gives them: all in one frame.
        for (const std::string& text : {name, std::string{"\t"}, email, std::string{"\t"}, own}) {
            if (text == "\t") {
                // Tab goes in as a key and the letters as text events. All wait in the same queue,
                // so the focus has to move between two letters of one frame; otherwise the whole
                // text would end up in the first field.
                Kiln::Input::Post({.type = InputEvent::Type::KeyDown, .key = Key::Tab});
                Kiln::Input::Post({.type = InputEvent::Type::KeyUp, .key = Key::Tab});
            } else {
                for (std::size_t at = 0, size = 0; at < text.size(); at += size) {
                    // The lead byte of a UTF-8 character gives its length: "a" gives 1, "ë" (0xC3)
                    // gives 1 + 1 = 2, and "李" (0xE6) gives 1 + 2 = 3. Four-byte characters are
                    // not handled, and the samples hold none.
                    size = 1 + ((text[at] & 0xE0) == 0xC0) + 2 * ((text[at] & 0xF0) == 0xE0);  // one character a key
                    Kiln::Input::Post({.type = InputEvent::Type::Text, .text = text.substr(at, size)});
                }
            }
        }
        m_App.Skip();
        EXPECT_EQ(details.UserName(), name);
        EXPECT_EQ(details.UserEmail(), email);
        EXPECT_EQ(details.GetUserGenderSelf(), own);
    }
}

TEST_F(Submission, EveryKeyOfABurstReachesTheFieldThatItDoesOneKeyAFrame) {
    OpenAtDescription();
    Tap("next");
    Tap("next");
    Choose("Gender (optional)", "Self-describe");
    m_App.Skip();
    const StagePersonalDetails& details = m_App.Find<StagePersonalDetails>();
    // Types the same keys from the same empty start, either one a frame or all before a single
    // frame, and returns the three fields. Both ways are compared with the same expected texts, so
    // they must also agree with each other.
    const auto typeFromTheFirstField = [&](const std::vector<std::string_view>& keys, bool aKeyAFrame) {
        for (const char* name : {"First name", "E-mail address", "In your own words"}) {
            Named(name)->GetComponent<TextInput>()->SetText("");
        }
        Tap("First name");
        if (aKeyAFrame) {
            for (const std::string_view key : keys) {
                ServerKeys::Burst({key});
                m_App.Skip();
            }
        } else {
            ServerKeys::Burst(keys);
            m_App.Skip();
        }
        return std::array{details.UserName(), details.UserEmail(), details.GetUserGenderSelf()};
    };
    // Shift comes again after a capital or an "@", so that SDL drops its release.
    for (const auto& [keys, fields] : std::vector<std::pair<std::vector<std::string_view>, std::array<std::string, 3>>>{
             {{"a", "n", "n", "Tab", "q", "at", "r", "period", "s", "Tab", "x", "y", "z", "shift+Tab", "shift+Tab",
               "End", "d"},
              {"annd", "q@r.s", "xyz"}},
             {{"b", "Tab", "Q", "at", "c", "Tab", "D", "e"}, {"b", "Q@c", "De"}},
             {{"a", "Tab", "at", "b", "Tab", "c", "shift+Tab", "E", "f", "shift+Tab", "at", "g", "Tab", "Tab", "h"},
              {"a@g", "@bEf", "ch"}},
             {{"Z", "o", "Tab", "x", "Tab", "A", "shift+Tab", "at", "y", "shift+Tab", "W", "Tab", "Tab", "B"},
              {"ZoW", "x@y", "AB"}}}) {
        // The third row, traced: "a" in the name, "@b" in the address, "c" in the last field, back
        // for "Ef", back again for "@g", then two tabs on for "h". That gives "a@g", "@bEf" and
        // "ch", provided that letters typed on return go after the text already there.
        EXPECT_EQ(typeFromTheFirstField(keys, true), fields) << keys.size() << " keys, one a frame";
        EXPECT_EQ(typeFromTheFirstField(keys, false), fields) << keys.size() << " keys in one frame";
    }
}

TEST_F(Submission, TheHighlightOfTheAgeListFollowsTheRowUnderAStillMouseAsTheWheelScrollsIt) {
    OpenAtDescription();
    Tap("next");
    Tap("next");
    Tap("Age");
    // Three quarters of the way across the row: one from x = 100 to 300 gives 250. The brightness
    // of each row is read at this same x later, so that the rows are compared at like places.
    const Vector2 mouse = {Lerp(RectTransform::Of(*Named("16")).ScreenRect().x,
                                RectTransform::Of(*Named("16")).ScreenRect().XMax(), 0.75F),
                           CentreOf("16").y};
    // A move without a press, so the row is highlighted but not chosen. No further move is posted,
    // so the highlight has to follow the scrolling by itself.
    Input::Post({.type = InputEvent::Type::PointerMove, .isMouse = true, .position = mouse});
    m_App.Skip();
    for (int notch = 0; notch < 3; ++notch) m_App.Wheel(mouse, -1);  // a notch a frame, as a wheel turns
    m_App.Wait(kFadeSeconds);
    m_App.Screenshot();

    // The row that looks lit, of those that the list shows.
    SceneObject& list = *Named("Viewport");
    const Rect shown = RectTransform::Of(list).ScreenRect();
    std::string lit;
    std::string under;
    float brightest = 0;
    // Finds two rows independently: `lit` by the colour on the screen and `under` by position
    // alone.
    for (const Button* row : list.GetComponentsInChildren<Button>()) {
        const Rect rect = RectTransform::Of(row->Object()).ScreenRect();
        // Rows scrolled out of the viewport still exist as objects, but the pixels at their place
        // belong to something else.
        if (!shown.Contains(rect.Center())) continue;
        const Color pixel = m_App.Pixel({mouse.x, rect.Center().y});
        // Compares the sum of the three colour channels, as the highlighted row is the lightest.
        // Of equally bright rows the first is kept.
        if (const float brightness = pixel.r + pixel.g + pixel.b; brightness > brightest) {
            brightest = brightness;
            lit = row->Object().Name();
        }
        if (rect.Contains(mouse)) under = row->Object().Name();
    }
    // Had the list stayed where it was, the highlight would be right without following anything,
    // and the test would prove nothing.
    ASSERT_NE(under, "16") << "the list scrolled";
    EXPECT_EQ(lit, under);
}

TEST_F(Submission, AFullEntryArrivesIntact) {
    OpenAtDescription();
    Fill("Description", "A <b>spire</b> 🏆");
    Tap("next");
    // A picture of known size, which the photo received by the server is compared with below.
    m_App.Platform().m_FileToPick = ImageCodec::EncodePng(Bitmap{30, 20});
    Tap("album");
    Tap("next");
    FillDetails();
    Choose("Gender (optional)", "Self-describe");
    m_App.Skip();
    Fill("In your own words", "Agender");
    Tap("next");
    Upload("submit design", "done");
    EXPECT_THAT(Texts(), AllOf(Not(HasSubstr("failed")), HasSubstr("Submission complete")));

    ASSERT_THAT(Entries(), SizeIs(1));
    // Copied, because Entries() returns its list by value and a reference into it would outlive
    // it.
    const StandInServer::Request entry = Entries()[0];
    // ElementsAre checks the order as well as the names. The description and the photo come last
    // and are sent only when given, as TheLeastEntryGoesOutEvenWhenTheDiskIsFull shows.
    EXPECT_THAT(entry.PartNames(), ElementsAre("email", "firstName", "ageGroup", "entryYear", "languageID", "regionID",
                                               "age", "country", "gender", "genderSelf", "id", "hash", "design",
                                               "snapshot", "designDescription", "designPhoto"));
    for (const auto& [name, text] : std::map<std::string, std::string>{{"firstName", "Zoë 李"},
                                                                       {"ageGroup", "14-24"},
                                                                       {"entryYear", "2027"},
                                                                       {"age", "17"},
                                                                       {"country", "Côte d'Ivoire"},
                                                                       {"genderSelf", "Agender"},
                                                                       {"designDescription", "A <b>spire</b> 🏆"}}) {
        EXPECT_EQ(entry.Part(name).content, text);
    }
    EXPECT_TRUE(entry.HasValidCheckHash());
    EXPECT_EQ(m_App.CountLogged(StandInServer::kFirstSalt), 0);
    // Matches the fields by position: the first two, name and content, may be anything, while the
    // file name and the type are fixed.
    EXPECT_THAT(entry.Part("snapshot"), FieldsAre(_, _, "preview.jpg", "image/jpeg"));
    EXPECT_EQ(ImageCodec::Decode(BytesOf(entry.Part("designPhoto").content))->width, 30);

    // One large view above three small ones, each with something on its light ground.
    const Bitmap views = *ImageCodec::Decode(BytesOf(entry.Part("snapshot").content));
    ASSERT_EQ(views.width, 128);
    // The layout in 128 pixels, with y counted upwards: small views 42 high, a gap of 1 and a
    // large view of 85 make 128. Across, three views of 42 and two gaps of 1 also make 128.
    for (const Rect& view : {Rect{0, 43, 128, 85}, {0, 0, 42, 42}, {43, 0, 42, 42}, {86, 0, 42, 42}}) {
        int dark = 0;
        for (int i = 0; i < 128 * 128; ++i) {
            // Adds 1 for each pixel inside the view whose third channel is below 160, and so
            // darker than the ground.
            dark += view.Contains(Vector2(i % 128, i / 128)) && views.At(i % 128, i / 128)[2] < 160;
        }
        // A view of 42 by 42 has 1764 pixels, so 21 to 881 may be dark. Fewer would mean an empty
        // view, more a ground that is not light.
        EXPECT_THAT(dark, AllOf(Gt(20), Lt(view.width * view.height / 2)));
    }

    Tap("done");
    ExpectBackInTheDesigner();
    const auto received = m_App.DataFolder() / "received.obz";
    ASSERT_TRUE(Files::Write(received, TarvanicStudios::Core::Base64::Decode(entry.Part("design").content).value()));
    // Replaces the design with one of two shapes, so the 30 found after the import can only come
    // from the file that the server received.
    m_App.BuildBranchingDesign(2);
    m_App.Find<TrophyProject>().ImportTrophyFile(received);
    m_App.WaitForDesign();
    EXPECT_THAT(m_App.Atoms(), SizeIs(30));
}

TEST_F(Submission, TheLeastEntryGoesOutEvenWhenTheDiskIsFull) {
    // Saved while there is still room, so that the end of the test can see whether a failed write
    // destroyed the earlier file.
    ASSERT_TRUE(m_App.Find<TrophyProject>().SaveCompleteTrophy("test", false, false, true));
    const std::string savedAs = m_App.Find<TrophyProject>().CurrentTrophyFileName();
    m_App.Platform().m_DiskIsFull = true;
    OpenAtSubmit();
    Upload("submit design", "done");

    const StandInServer::Request entry = Entries().at(0);
    // With the snapshot as the last part, neither an empty description nor an empty photo was
    // sent.
    EXPECT_EQ(entry.form.back().name, "snapshot");
    // An unanswered question is still sent, with this exact spelling as its value.
    EXPECT_EQ(entry.Part("gender").content, "Unanwsered");
    EXPECT_EQ(entry.Part("genderSelf").content, "Unanwsered");
    EXPECT_THAT(entry.Part("design").content, StartsWith("Y29tLm9yaXZhbGUub2J6"));
    EXPECT_TRUE(Files::IsFile(m_App.DataFolder() / "MyTrophies" / (savedAs + ".obz")));
}

TEST_F(Submission, EachFailureIsShownOnceAsPlainText) {
    // Checks that there is one message with the reason in it, then leaves through "done". The
    // design must no longer be marked as changed, so it was saved although the upload failed.
    const auto expectFailure = [&](const std::string& reason) {
        EXPECT_THAT(FindObjects([](const SceneObject& o) { return o.Name() == "Text Block"; }), SizeIs(1));
        EXPECT_THAT(Texts(), AllOf(HasSubstr("Sorry the submission failed."), HasSubstr(reason),
                                   Not(HasSubstr("Submission complete"))));
        Tap("done");
        ExpectBackInTheDesigner();
        EXPECT_FALSE(TrophyProject::IsTrophyDirty());
    };
    const StandInServer elsewhere;
    // The markup in the first reply must appear as typed and not be applied. The next two bodies
    // say SUCCESS, but the error status and the broken transfer outweigh that. The last reply
    // would have the form posted again to a second server.
    for (const auto& [reply, reason] : std::vector<std::pair<StandInServer::Reply, std::string>>{
             {{.body = "<size=900>Unsuccessful<br>\xff"}, "<size=900>Unsuccessful<br>"},
             {{.body = "SUCCESS", .status = 500}, "HTTP error 500"},
             {{.body = "SUCCESS", .fault = Fault::Cut}, "remaining"},
             {{.status = 307, .redirectTo = elsewhere.Address() + StandInServer::kSubmitPath}, "another host"}}) {
        m_Server.Answer(StandInServer::kSubmitPath, reply);
        OpenAtSubmit();
        Upload("submit design", "done");
        expectFailure(reason);
    }
    // Each attempt gets an id of its own, even for the same design.
    EXPECT_NE(Entries().at(0).Part("id").content, Entries().at(1).Part("id").content);
    EXPECT_THAT(elsewhere.Requests(StandInServer::kSubmitPath), IsEmpty()) << "the entry went nowhere else";

    OpenAtSubmit();
    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // any more. The address is set after the wizard is open, just before the upload uses it.
    m_App.Find<Tarvanic::Orivale::Network::SubmitToServer>().m_SubmissionURL = StandInServer{}.Address();
    Upload("submit design", "done");
    expectFailure("connect");

    m_Server.Answer(StandInServer::kSubmitPath, {.fault = Fault::Stall});
    OpenAtSubmit();
    // Upload() does not fit here, since it leaves the clock standing while it waits for the
    // server. A time-out needs the app's time to run, as WaitUntil lets it below.
    Tap("submit design");
    Tap("close");  // which the blocker keeps from acting
    ASSERT_TRUE(m_App.WaitUntil([] { return Named("done"); }, 30));
    m_App.Skip();
    expectFailure("Request Timed Out");
}

TEST_F(Submission, UnreadRulesOrAnIncompleteFormStopTheEntry) {
    Tap("submit");
    // Goes straight to "agree" without scrolling the rules.
    Tap("next");
    Tap("agree");
    EXPECT_EQ(m_App.Find<TrophySubmissionProcess>().CurrentStage(), SubmissionStage::Rules);
    Tap("close");

    // Cut off only after the fixture has seen the competition open, so the wizard itself can still
    // be entered.
    m_App.Platform().m_NetworkIsReachable = false;
    OpenAtDescription();
    Tap("next");
    Tap("next");
    // Leaves out age and country on purpose.
    FillContact();
    Tap("next");
    EXPECT_FALSE(Named("submit design"));
    EXPECT_THAT(Texts(), HasSubstr("stages have not been completed"));

    // Returning to the details keeps what was entered there, so only the two lists remain to be
    // filled in.
    Tap("back");
    Choose("Age", "24");
    Choose("Country", "Other");
    Tap("next");
    EXPECT_TRUE(Named("submit design"));
    EXPECT_THAT(Texts(), AllOf(Not(HasSubstr("stages have not been completed")), HasSubstr("no internet connection")));
    // Being offline does not take the button away. The attempt has to end at "done" with an
    // explanation and not hang.
    Upload("submit design", "done");
    EXPECT_THAT(Texts(), HasSubstr("no internet connection")) << "it still explains a failure";
}

TEST_F(Submission, EachConsentsBarFillsWithItsBoxEvenWhenTappedQuickly) {
    OpenAtDescription();
    Tap("next");
    Tap("next");
    const Toggle& box = *m_App.Find<StagePersonalDetails>().toggleAgeGroup1424;
    const auto bars = FindComponents<UISubmissionBoggle>();
    ASSERT_THAT(bars, SizeIs(2));
    // The right anchor of the bar's background is its fill: 0 is empty and 1 covers the full
    // width.
    const auto fill = [&] { return bars[0]->background->AnchorMax().x; };
    EXPECT_EQ(fill(), 0);
    Tap(Orivale::App::kAgeGroupConsent);
    EXPECT_TRUE(box.IsOn());
    EXPECT_EQ(fill(), 1);

    // Starting from on, three taps give off, on, off. They come only a few frames apart, so each
    // starts while the bar is still moving from the one before. A bar that did not follow the last
    // state would stop at the wrong end.
    for (int tap = 0; tap < 3; ++tap) {
        TestApp::Press(CentreOf(Orivale::App::kAgeGroupConsent));
        m_App.Skip();
        TestApp::Release(CentreOf(Orivale::App::kAgeGroupConsent));
        m_App.Skip(2);
    }
    m_App.Wait(1.5);
    EXPECT_FALSE(box.IsOn());
    EXPECT_EQ(fill(), 0);
    // The other consent's bar must not move with this one.
    EXPECT_EQ(bars[1]->background->AnchorMax().x, 0);
}

TEST_F(Submission, DescriptionAndPhotoAreKeptUntilDeleted) {
    const auto description = m_App.DataFolder() / "Submission/description.txt";
    const auto photo = m_App.DataFolder() / "Submission/photo.jpg";
    OpenAtDescription();
    Fill("Description", "é🏆");
    Tap("next");
    // UTF-16 with the low byte first, after the mark FF FE: "é" is E9 00, and the trophy (U+1F3C6)
    // is the pair D83C DFC6, stored as 3C D8 C6 DF.
    EXPECT_THAT(*Files::Read(description), ElementsAre(0xFF, 0xFE, 0xE9, 0, 0x3C, 0xD8, 0xC6, 0xDF));
    // A real picture, then bytes that only begin like a JPEG, then nothing at all, which counts as
    // a cancelled pick. The last two must leave the first picture in place.
    for (const Bytes& file : {ImageCodec::EncodePng(Bitmap{30, 20}), BytesOf("\xff\xd8 no picture"), Bytes{}}) {
        m_App.Platform().m_FileToPick = file;
        Tap("album");
    }
    EXPECT_EQ(m_App.CountLogged("PickImageFinished Failed  - Failed"), 1);
    EXPECT_EQ(m_App.CountLogged("PickImageFinished Failed - Cancelled"), 1);
    Tap("close");

    OpenAtDescription();
    // The wizard was closed and opened again, so this text comes from what was kept.
    EXPECT_EQ(Named("Description")->GetComponent<TextInput>()->Text(), "é🏆");
    Tap("clear");
    Tap("next");
    EXPECT_EQ(m_App.Find<StageOptionalPhoto>().MediaPhotoJpgBytes(), *Files::Read(photo));
    Tap("remove");
    // Neither file may remain; one left over is enough to fail.
    EXPECT_FALSE(Files::IsFile(description) || Files::IsFile(photo));
}

TEST_F(Submission, WithoutAPhotoPickerTheUserIsToldWhatToInstall) {
    OpenAtDescription();
    Tap("next");
    m_App.Platform().m_CanPick = false;
    Tap("album");
    const auto* notice = FindComponent<Tarvanic::Orivale::UI::GenericDialogPopup>();
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->m_DialogComment->Text(), HasSubstr("Install zenity"));

    // Dismissed, it leaves the wizard as it was.
    m_App.Wait(1.2);
    // A point near the corner of the screen, outside the popup.
    m_App.Tap({5, 5});
    m_App.Wait(kFadeSeconds);
    EXPECT_FALSE(FindComponent<Tarvanic::Orivale::UI::GenericDialogPopup>());
    // The wizard must still respond once the popup is gone.
    Tap("close");
    EXPECT_FALSE(FindComponent<TrophySubmissionProcess>());
}

TEST_F(Submission, ClosingDuringTheOpeningFadeLeavesTheCameraAlone) {
    const LayerMask mask = Camera::Main()->m_CullingMask;
    // Opened by a direct call and only three frames, since Tap("submit") would wait until the fade
    // was over. Closing now must stop the fade from changing the camera later, which the
    // one-second wait gives it time to do.
    m_App.Find<TrophyProject>().RequestSubmitTrophyDesign();
    m_App.Skip(3);
    m_App.Find<TrophySubmissionProcess>().CloseSubmission();
    m_App.Wait(1);
    EXPECT_EQ(Camera::Main()->m_CullingMask, mask);
    ExpectBackInTheDesigner();
}

TEST_F(Submission, InteractionStaysLockedAcrossAPause) {
    Tap("submit");
    // Coming back from a pause must not release the lock while the wizard is still open.
    m_App.SetPaused(true);
    m_App.SetPaused(false);
    m_App.Skip(1);
    EXPECT_TRUE(m_App.Settings().AppInteractionIsLocked);
    Tap("close");
    ExpectBackInTheDesigner();
}

TEST_F(Submission, TheSingleDialogSendsTheShortForm) {
    // "unsuccessful" contains "success", so a mere search for that word in the reply would take
    // the second round for a success.
    for (const auto& [reply, result] : {std::pair{"success", "Thank you"}, {"unsuccessful", "The submission failed"}}) {
        m_Server.Answer(StandInServer::kSubmitPath, {reply});
        Instantiate(Orivale::App::SubmissionDialog());
        m_App.Wait(kFadeSeconds);
        Tap("agree");
        m_App.Wait(kFadeSeconds);
        // Agreeing to the rules is not enough: the button stays off until the contact details and
        // consents are given.
        EXPECT_FALSE(Named("upload")->GetComponent<Button>()->IsInteractable());
        FillContact();
        // The headline of the result serves as the name of the object to wait for.
        Upload("upload", result);
        Tap("continue");
        EXPECT_FALSE(Named("Submission Dialog"));
        ExpectBackInTheDesigner();
    }
    ASSERT_THAT(Entries(), SizeIs(2));
    // The wizard's list without age, country and gender, in the same order.
    EXPECT_THAT(Entries()[0].PartNames(), ElementsAre("email", "firstName", "ageGroup", "entryYear", "languageID",
                                                      "regionID", "id", "hash", "design", "snapshot"));
    EXPECT_TRUE(Entries()[0].HasValidCheckHash());

    // Nor does it send anything once a check has closed the competition.
    Check({StandInServer::Information{.competition = "NO"}.ToXml()});
    Instantiate(Orivale::App::SubmissionDialog());
    m_App.Wait(kFadeSeconds);
    Tap("agree");
    m_App.Wait(kFadeSeconds);
    FillContact();
    Tap("upload");
    // The dialog ends with its usual failure headline, and the count below stays at the two
    // entries from the loop.
    ASSERT_TRUE(m_App.WaitUntil([] { return Named("The submission failed"); }, 5));
    EXPECT_THAT(Entries(), SizeIs(2));
}

}  // namespace
