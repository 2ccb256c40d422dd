#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "submission/entry/CompetitionEntry.h"
#include "submission/network/CompetitionServer.h"

namespace Kiln {
class RenderTexture;
}
namespace Orivale::Submission {
class TrophySubmissionProcess;
}
namespace Tarvanic::Orivale {
class TrophyProject;
}

namespace Tarvanic::Orivale::Network {

/// Builds and sends the wizard's entry, one step a frame so that no frame stalls. The open design is saved on the way.
class SubmitToServer : public Kiln::Component {
public:
    using ProgressTitleDelegate = std::function<void(float progress, const std::string& title)>;
    /// The message is the server's reply, or why there was none.
    using Completion = std::function<void(bool success, const std::string& message)>;

    /// `entry` holds what the entrant gave; the routine adds the rest. The caller starts it, and keeps this component
    /// alive until the completion.
    Kiln::Routine UploadSubmission(CompetitionEntry entry, std::shared_ptr<Kiln::RenderTexture> previewRenderTexture,
                                   ProgressTitleDelegate progressTitle, Completion callback);

    /// Whether the last upload was held back, with nothing sent, because a check had closed the competition meanwhile.
    bool WasRefused() const { return m_WasRefused; }

    std::string m_SubmissionURL = CompetitionServer::SubmissionUrl();

private:
    void OnCreate() override;

    std::vector<std::uint8_t> ReadPreview(const std::shared_ptr<Kiln::RenderTexture>& preview) const;
    TarvanicStudios::Features::Networking::WWWClient& InitialiseWebRequest();
    Kiln::Routine WWWClientCompleted(bool success, std::string message);
    void Report(float progress, const std::string& title) const;

    ProgressTitleDelegate m_OnProgressTitle;
    Completion m_CallbackSubmissionComplete;
    Kiln::Ref<TrophyProject> m_TrophyProject;
    Kiln::Ref<::Orivale::Submission::TrophySubmissionProcess> m_TrophySubmissionProcess;
    bool m_WasRefused = false;
};

}  // namespace Tarvanic::Orivale::Network
