/*
 * Gathers the answers of the other stages into one entry, uploads it and reports the outcome in
 * blocks on the panel. InitialisePanel prepares the stage, and from then on each competition check
 * that ends may show or hide the submit button, as long as followsTheChecks is true. SubmitDesign
 * sets that to false and starts the upload as a routine, which reports to OnSubmissionComplete.
 * The blocks and the loading bar are listed in runtimeGeneratedSceneObjects and destroyed when the
 * stage is disabled or prepared again.
 */
#include "submission/wizard/stages/StageSubmit.h"

#include <utility>

#include "editor/strings/SubmissionStrings.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "submission/competition/CompetitionInfo.h"
#include "submission/entry/SubmitToServer.h"
#include "submission/wizard/stages/StageOptionalPhoto.h"
#include "submission/wizard/stages/StageOptionalText.h"
#include "submission/wizard/stages/StagePersonalDetails.h"
#include "submission/wizard/widgets/SectionDialogBlock.h"
#include "submission/wizard/widgets/SubmissionPreview.h"
#include "submission/wizard/widgets/SubmissionProgressBar.h"

namespace Orivale::Submission {
namespace {

namespace Network = Tarvanic::Orivale::Network;
namespace Strings = LangaugeStrings::SubmissionStrings;

/// The reply may be a whole error page, of which the start is enough.
std::string Excerpt(const std::string& message) {
    // Counted in bytes of UTF-8. If a three-byte character fills bytes 399 to 401, byte 400 is a
    // continuation byte, so the length steps back to 399 and the character is left out whole.
    std::size_t length = 400;
    if (message.size() <= length) return message;
    while (length > 0 && (message[length] & 0xC0) == 0x80) --length;  // not within a character
    return message.substr(0, length) + "…";
}

/// An empty pair of tags after each "<" shows nothing, and keeps it from opening a tag of its own.
std::string WithoutMarkup(const std::string& text) {
    // For example, "a<b" becomes "a<<b></b>b", which still reads as "a<b" on screen.
    std::string plain;
    for (const char c : text) (plain += c) += c == '<' ? "<b></b>" : "";
    return plain;
}

/// `text` with the message in place of its "{MESSAGE}".
std::string WithMessage(std::string text, const std::string& message) {
    constexpr std::string_view kPlaceholder = "{MESSAGE}";
    // The message is shortened before the tags go in, so the cut cannot fall inside one of them.
    // `text` must contain the placeholder, or replace throws `std::out_of_range`.
    return text.replace(text.find(kPlaceholder), kPlaceholder.size(), WithoutMarkup(Excerpt(message)));
}

}  // namespace

void StageSubmit::OnCreate() {
    submissionBlocker->SetActive(false);
    StageGeneric::OnCreate();
}

void StageSubmit::OnEnable() {
    if (auto* competition = Network::CompetitionInfo::Instance()) {
        competition->OnCheckEnded.Subscribe(*this, [this] {
            if (followsTheChecks) FollowTheCompetition();
        });
    }
}

void StageSubmit::OnDisable() {
    if (auto* competition = Network::CompetitionInfo::Instance()) competition->OnCheckEnded.Unsubscribe(*this);
    DestroyGeneratedObjects();
}

void StageSubmit::InitialisePanel(bool hasPassedValidation) {
    DestroyGeneratedObjects();  // They are still there when the entrant comes back before the stage has faded out.
    passedValidation = hasPassedValidation;
    navButtonLeft->Object().SetActive(true);
    navButtonRight->Object().SetActive(false);
    submissionBlocker->SetActive(false);
    if (!hasPassedValidation) AddBlock(Strings::validationFail);
    if (!Kiln::Platform::Current().IsNetworkReachable()) AddBlock(Strings::internetFail);
    followsTheChecks = true;
    FollowTheCompetition();
}

void StageSubmit::FollowTheCompetition() {
    const auto refusal = Network::CompetitionInfo::WhyEntriesAreRefused();
    submitButton->Object().SetActive(passedValidation && !refusal);
    stagesCompleteBlock->SetActive(passedValidation && !refusal);
    if (!refusal) {
        // The block's entry stays in runtimeGeneratedSceneObjects, which is why
        // DestroyGeneratedObjects tests each one. Later tests of refusalBlock count on a Ref being
        // false once its object is destroyed.
        if (refusalBlock) Kiln::DestroyNow(refusalBlock->Object());
        return;
    }
    std::string text = WithMessage(Strings::submissionRefused, *refusal);
    // A block that is already up gets the new text, so repeated checks do not pile up refusals.
    if (refusalBlock) return refusalBlock->SetContent(std::move(text));
    refusalBlock = AddBlock(std::move(text)).GetComponent<SectionDialogBlock>();
}

void StageSubmit::SubmitDesign() {
    // The button goes as a check closes the competition, so only another caller comes here while entries are refused.
    if (Network::CompetitionInfo::WhyEntriesAreRefused()) return FollowTheCompetition();
    // Must be false during the upload: a check that ended meanwhile would otherwise call
    // FollowTheCompetition and bring the submit button back, allowing a second entry.
    followsTheChecks = false;
    submitButton->Object().SetActive(false);
    navButtonLeft->Object().SetActive(false);
    stagesCompleteBlock->SetActive(false);
    submissionBlocker->SetActive(true);

    const StagePersonalDetails& details = *stagePersonalDetails;
    Network::CompetitionEntry entry{
        .email = details.UserEmail(),
        .firstName = details.UserName(),
        .profile = {{details.UserAge(), details.UserCountry(), details.GetUserGender(), details.GetUserGenderSelf()}},
        .description = stageOptionalText->OptionalTextField().Text(),
        .photo = stageOptionalPhoto->MediaPhotoJpgBytes(),
    };
    submissionLoadingBar = CreateLoadingBar();
    // The bar can be destroyed with the other generated objects, so the callback keeps its own Ref
    // and tests it at each report.
    const auto showProgress = [bar = submissionLoadingBar](float value, const std::string& title) {
        if (bar) bar->UpdateLoadingBar(value, title);
    };
    StartRoutine(submitToServer->UploadSubmission(std::move(entry), submissionPreview->PreviewRenderTexture(),
                                                  showProgress,
                                                  std::bind_front(&StageSubmit::OnSubmissionComplete, this)));
}

void StageSubmit::OnSubmissionComplete(bool result, const std::string& msg) {
    onStageValidated(stageType, result);
    submissionBlocker->SetActive(false);
    // The bar has nothing more to say of an entry that did not arrive.
    if (!result && submissionLoadingBar) submissionLoadingBar->Object().SetActive(false);
    if (!result && submitToServer->WasRefused()) {
        // A check closed the competition while the entry was being made, and nothing went: as before the press.
        navButtonLeft->Object().SetActive(true);
        followsTheChecks = true;
        // Shows the reason for the refusal, or brings the submit button back if the competition
        // accepts entries again by now.
        return FollowTheCompetition();
    }
    AddBlock(result ? Strings::submissionSuccess() : WithMessage(Strings::submissionFailure, msg));
    // After a success or an ordinary failure, followsTheChecks stays false and only the right
    // button returns, so the submit button stays hidden until InitialisePanel runs again.
    navButtonRight->Object().SetActive(true);
}

void StageSubmit::LogInputs() const {
    const StagePersonalDetails& details = *stagePersonalDetails;
    Kiln::Log::Info(
        "Name:  {}\nEmail: {}\nAge: {}\nCountry: {}\nGender: {}\nGenderSelf: {}\nOptionalText: {}\nOptionalPhoto: {}",
        details.UserName(), details.UserEmail(), details.UserAge(), details.UserCountry(), details.GetUserGender(),
        details.GetUserGenderSelf(), stageOptionalText->GetAssetInfo(), stageOptionalPhoto->GetAssetInfo());
}

Kiln::Ref<SubmissionProgressBar> StageSubmit::CreateLoadingBar() {
    Kiln::SceneObject& bar = Kiln::Instantiate(loadingBarBlueprint, contentTransform);
    runtimeGeneratedSceneObjects.emplace_back(bar);
    return bar.GetComponent<SubmissionProgressBar>();
}

Kiln::SceneObject& StageSubmit::AddBlock(std::string content) {
    Kiln::SceneObject& block =
        SectionDialogBlock::CreateInstance(sectionDialogBlueprint, contentTransform, std::move(content));
    // Listing the block here is what gets it removed later; one that was left out would still be
    // there on the next visit.
    runtimeGeneratedSceneObjects.emplace_back(block);
    return block;
}

void StageSubmit::DestroyGeneratedObjects() {
    // The exchange empties the member before anything is destroyed, so a second call finds nothing
    // left to do.
    for (const auto& object : std::exchange(runtimeGeneratedSceneObjects, {})) {
        if (object) Kiln::DestroyNow(*object);
    }
}

}  // namespace Orivale::Submission
