/*
 * Prepares an entry, sends it and reports how that went. UploadSubmission signs the entry, exports
 * the design, reads the preview and fills a form, giving up a frame between the steps. Whether the
 * request ends or the entry is refused, WWWClientCompleted runs last and calls the completion.
 * Both callbacks are kept in members, so only one upload can run at a time: a second would take
 * over the callbacks of the first.
 */
#include "submission/entry/SubmitToServer.h"

#include "editor/project/TrophyProject.h"
#include "editor/strings/SubmissionStrings.h"
#include "engine/core/Log.h"
#include "foundation/bytes/ImageFileFormat.h"
#include "presentation/capture/ScreenshotFunctions.h"
#include "settings/CustomSettings.h"
#include "submission/competition/CompetitionInfo.h"
#include "submission/network/RequestOutcome.h"
#include "submission/wizard/TrophySubmissionProcess.h"

namespace Tarvanic::Orivale::Network {
namespace {

namespace Strings = ::Orivale::LangaugeStrings::SubmissionStrings;
namespace ScreenshotFunctions = TarvanicStudios::Features::Screenshots::ScreenshotFunctions;
using TarvanicStudios::Core::ImageFileFormat;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

// The share of the bar that the preparation uses up. The request counts its own progress from 0,
// so this is also the floor during the upload: 0.25 sent still shows 0.4, and 0.7 sent shows 0.7.
constexpr float kProgressWhenPrepared = 0.4F;
constexpr FailureLogPrefixes kLogPrefixes{
    "Uploader (Generic_Fail):", "Uploader (Generic_Disposed):", "Uploader (Generic_TimedOut):"};

}  // namespace

void SubmitToServer::OnCreate() {
    m_TrophyProject = Kiln::FindComponent<TrophyProject>();
    m_TrophySubmissionProcess = Kiln::FindComponent<::Orivale::Submission::TrophySubmissionProcess>();
}

// The arguments are taken by value because the routine goes on in later frames, when references to
// the caller's variables might no longer hold.
Kiln::Routine SubmitToServer::UploadSubmission(CompetitionEntry entry,
                                               std::shared_ptr<Kiln::RenderTexture> previewRenderTexture,
                                               ProgressTitleDelegate progressTitle, Completion callback) {
    m_OnProgressTitle = std::move(progressTitle);
    m_CallbackSubmissionComplete = std::move(callback);
    m_WasRefused = false;
    Report(0, Strings::loadingStartTitle);
    entry.Sign();
    Report(0.1F, "Submitting - Export Trophy");
    co_await Kiln::NextFrame{};

    // The export hands the design back even when it could not be saved, and then the entry still goes out.
    entry.design = "DummyDesignOutput";
    if (m_TrophyProject) m_TrophyProject->ExportAsSubmission(ImageFileFormat::JPG, entry.design);
    Report(0.2F, "Submitting - Generate Preview");
    co_await Kiln::NextFrame{};

    entry.snapshot = ReadPreview(previewRenderTexture);
    Report(0.3F, "Submitting - Append Optional Data");
    co_await Kiln::NextFrame{};

    const Kiln::Ref<WWWClient> client = InitialiseWebRequest();
    entry.AddTo(*client);
    Report(kProgressWhenPrepared, "Submitting - Begin Uploading");
    co_await Kiln::NextFrame{};

    // A check may have closed the competition while the entry was being made.
    if (auto refusal = CompetitionInfo::WhyEntriesAreRefused()) {
        // No request has been made yet, so the client would never report an outcome. It is removed
        // here and the completion is started by hand, which lets the caller hear of a refusal in
        // the same way as of a failure.
        Kiln::DestroyNow(*client);
        m_WasRefused = true;
        StartRoutine(WWWClientCompleted(false, std::move(*refusal)));
        co_return;
    }
    // Without a forced time-out the ten seconds count from the last progress, so a slow upload
    // that keeps moving is not cut off.
    client->RequestUpload(m_SubmissionURL, WWWClient::kUsualTimeout, false);
}

std::vector<std::uint8_t> SubmitToServer::ReadPreview(const std::shared_ptr<Kiln::RenderTexture>& preview) const {
    // The camera's own culling mask is in force while the pixels are read, and the wizard's narrow
    // one returns afterwards. The two calls belong together around the read; without the second,
    // the scene's layers would stay visible behind the wizard.
    if (m_TrophySubmissionProcess) m_TrophySubmissionProcess->RestoreCameraCullingMask();
    auto file = ScreenshotFunctions::ReadPixelsFromRenderTexture(preview.get(), ImageFileFormat::JPG,
                                                                 CustomSettings::Settings().SubmissionQuality);
    if (m_TrophySubmissionProcess) m_TrophySubmissionProcess->ApplyCameraCullingMask();
    return file;
}

WWWClient& SubmitToServer::InitialiseWebRequest() {
    WWWClient& client = AddSingleUseClient(Object(), kLogPrefixes, [this](bool answered, const std::string& message) {
        // An answer alone is no success: a reply that does not accept the entry arrives as a
        // failure, with the server's text as the message.
        StartRoutine(WWWClientCompleted(answered && CompetitionServer::IsAcceptance(message), message));
    });
    client.SetOnProgress(
        [this](float sent) { Report(std::max(sent, kProgressWhenPrepared), "Submitting - Uploading"); });
    return client;
}

Kiln::Routine SubmitToServer::WWWClientCompleted(bool success, std::string message) {
    if (success) Report(1, Strings::loadingCompleteTitle);  // A failure keeps the last title, which claims nothing.
    // The message is a copy because this wait outlasts the handler that passed it in.
    co_await Kiln::Seconds{1};
    if (m_CallbackSubmissionComplete) {
        m_CallbackSubmissionComplete(success, message);
    } else {
        Kiln::Log::Error("WWWClientCompleted: No Callback Available!");
    }
}

void SubmitToServer::Report(float progress, const std::string& title) const {
    if (m_OnProgressTitle) m_OnProgressTitle(progress, title);
}

}  // namespace Tarvanic::Orivale::Network
