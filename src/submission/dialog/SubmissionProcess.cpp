/*
 * Runs the entry dialog from the contract panel to the result. While it is active it holds the
 * lock on interaction and uses the engine's default input module; `OnDisable` gives both back.
 * `SubmitButtonUpload` starts a routine that builds the entry over several frames and hands it to
 * a web client used once. The server's answer, or a refusal before sending, is left in
 * `m_ResultSuccess` and `m_ResultMessage`, and `WWWClientCompleted` then picks the panel to show.
 */
#include "submission/dialog/SubmissionProcess.h"

#include "designfiles/transfer/TrophyDesignExport.h"
#include "editor/interaction/EventSystemModuleManager.h"
#include "editor/project/TrophyProject.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/core/Log.h"
#include "foundation/bytes/ImageFileFormat.h"
#include "settings/CustomSettings.h"
#include "submission/competition/CompetitionInfo.h"
#include "submission/entry/CompetitionEntry.h"
#include "submission/network/RequestOutcome.h"
#include "submission/wizard/widgets/Fade.h"
#include "ui/widgets/OrivaleExternalLinks.h"
#include "ui/widgets/UILoadingBar.h"

namespace Tarvanic::Orivale::Network {
namespace {

using ::Orivale::Submission::FadeIn;
using ::Orivale::Submission::FadeOut;
using TarvanicStudios::Core::ImageFileFormat;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

constexpr float kProgressWhenPrepared = 0.4F;
constexpr FailureLogPrefixes kLogPrefixes{"Uploader:", "Uploader:", "Uploader:"};

}  // namespace

void SubmissionProcess::OnCreate() {
    CustomSettings::LockdownAppInteraction(true);
    m_TrophyProject = Kiln::FindComponent<TrophyProject>();
    m_TrophyDesignExport = Kiln::FindComponent<IO::TrophyDesignExport>();
    m_EventSystemModuleManager = Kiln::FindComponent<Interaction::EventSystemModuleManager>();
    ValidateClass();
    if (m_EventSystemModuleManager) m_EventSystemModuleManager->ChangeToKilnDefaultInputModule();
    // Everything starts hidden, and `ShowContractPanel` brings in the first panel.
    for (const auto& part :
         {m_ContractPanel, m_SubmitPanel, m_SuccessPanel, m_FailurePanel, m_SubmittingBlocker, m_BackgroundBlocker}) {
        part->SetActive(false);
    }
}

void SubmissionProcess::OnUpdate() {
    // The design project unlocks it whenever the application resumes.
    CustomSettings::LockdownAppInteraction(true);
}

void SubmissionProcess::OnDisable() {
    if (m_EventSystemModuleManager) m_EventSystemModuleManager->RestoreToGestureKitInputModule();
    CustomSettings::LockdownAppInteraction(false);
}

// Only logs, and stops nothing. The dialog works without the input module manager, but
// `UploadSubmission` needs both the project and the export.
void SubmissionProcess::ValidateClass() const {
    if (!m_TrophyProject) Kiln::Log::Error("m_TrophyProject is NULL");
    if (!m_TrophyDesignExport) Kiln::Log::Error("m_TrophyDesignExport is NULL");
    if (!m_EventSystemModuleManager) Kiln::Log::Error("m_EventSystemModuleManager is NULL");
}

void SubmissionProcess::ShowContractPanel() const {
    FadeIn(*m_BackgroundBlocker, m_FadeDuration);
    FadeIn(*m_ContractPanel, m_FadeDuration);
}

// The panels follow one another: `to` fades in only once `from` has faded out and been switched
// off. `from` is captured by reference, so it must live until its fade ends.
void SubmissionProcess::SwapPanels(Kiln::SceneObject& from, Kiln::Ref<Kiln::SceneObject> to) const {
    FadeOut(from, m_FadeDuration, [this, &from, to] {
        from.SetActive(false);
        FadeIn(*to, m_FadeDuration);
    });
}

void SubmissionProcess::Finish(Kiln::SceneObject& panel) const {
    FadeOut(*m_BackgroundBlocker, m_FadeDuration);
    // The dialog is destroyed only when the panel's fade is over, which gives the background's
    // fade of equal length time to run beside it.
    FadeOut(panel, m_FadeDuration, [this] { Kiln::Destroy(Object()); });
}

void SubmissionProcess::OpenPrivacyPolicy() {
    Orivale3D::DesignStudio::OrivaleExternalLinks::OpenPrivacyPolicy();
}

bool SubmissionProcess::ValidateCanSubmit() const {
    return CompetitionEntry::IsContactComplete(m_NameInputField->Text(), m_EmailInputField->Text()) &&
           m_ToggleAgeGroup1424->IsOn() && m_ToggleDataRegulation->IsOn();
}

void SubmissionProcess::SubmitButtonUpload() {
    // Tested here too, so an incomplete form starts nothing, whatever called this.
    if (!ValidateCanSubmit()) return;
    // Raised before the routine starts, so it covers the whole preparation.
    m_SubmittingBlocker->SetActive(true);
    StartRoutine(UploadSubmission());
}

// Each step sets the bar and then waits a frame, so that the progress can be drawn before the next
// piece of work holds up the frame. Preparation takes the bar to 0.4, and the upload carries it on
// from there.
Kiln::Routine SubmissionProcess::UploadSubmission() {
    CompetitionEntry entry{.email = m_EmailInputField->Text(), .firstName = m_NameInputField->Text()};
    m_UILoadingBar->EnableLoadingBar("Submitting your trophy design");
    entry.Sign();
    m_UILoadingBar->SetLoadingBar(0.1F);
    co_await Kiln::NextFrame{};

    m_TrophyProject->ExportAsSubmission(ImageFileFormat::JPG, entry.design);
    m_UILoadingBar->SetLoadingBar(0.2F);
    co_await Kiln::NextFrame{};

    const auto& settings = CustomSettings::Settings();
    entry.snapshot = m_TrophyDesignExport->CreateSubmissionImage(settings.CapSubmissionSnapshotDimension,
                                                                 ImageFileFormat::JPG, settings.SubmissionQuality);
    m_UILoadingBar->SetLoadingBar(0.3F);
    co_await Kiln::NextFrame{};

    const Kiln::Ref<WWWClient> client = InitialiseWebRequest();
    entry.AddTo(*client);
    m_UILoadingBar->SetLoadingBar(kProgressWhenPrepared);
    co_await Kiln::NextFrame{};

    // As in the wizard, nothing goes out after a check has closed the competition.
    if (auto refusal = CompetitionInfo::WhyEntriesAreRefused()) {
        // The prepared client is not needed any more. The refusal goes into the same two fields as
        // a server's answer and so reaches the failure panel by the same route.
        Kiln::DestroyNow(*client);
        m_ResultSuccess = false;
        m_ResultMessage = std::move(*refusal);
        StartRoutine(WWWClientCompleted());
        co_return;
    }
    client->RequestUpload(m_SubmissionURL, WWWClient::kUsualTimeout, false);
}

WWWClient& SubmissionProcess::InitialiseWebRequest() {
    WWWClient& client = AddSingleUseClient(Object(), kLogPrefixes, [this](bool answered, const std::string& message) {
        // An answer alone is not success, since the server may also answer with a refusal; the
        // message has to be an acceptance. Both fields are set before the routine that reads them
        // starts.
        m_ResultSuccess = answered && CompetitionServer::IsAcceptance(message);
        m_ResultMessage = message;
        StartRoutine(WWWClientCompleted());
    });
    // The share sent starts again from zero, so the larger value keeps the bar from jumping back:
    // 0.1 sent still shows 0.4, and 0.7 shows 0.7.
    client.SetOnProgress([this](float sent) { m_UILoadingBar->SetLoadingBar(std::max(sent, kProgressWhenPrepared)); });
    return client;
}

// Serves success and failure alike. The bar is filled in both cases and stays full for a second
// before the result replaces the submit panel.
Kiln::Routine SubmissionProcess::WWWClientCompleted() {
    m_UILoadingBar->SetLoadingBar(1);
    co_await Kiln::Seconds{1};
    SwapPanels(*m_SubmitPanel, m_ResultSuccess ? m_SuccessPanel : m_FailurePanel);
}

}  // namespace Tarvanic::Orivale::Network
