#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "submission/network/CompetitionServer.h"

namespace Kiln {
class TextInput;
class Toggle;
}  // namespace Kiln
namespace TarvanicStudios::Features::Networking {
class WWWClient;
}
namespace Tarvanic::Orivale {
class TrophyProject;
namespace Interaction {
class EventSystemModuleManager;
}
namespace IO {
class TrophyDesignExport;
}
namespace UI {
class UILoadingBar;
}
}  // namespace Tarvanic::Orivale

namespace Tarvanic::Orivale::Network {

/// A shorter way to submit than the wizard: a contract, a form of name and address, and the result. No flow of the app
/// opens it; it works when placed in the designer. Every way out destroys its object.
class SubmissionProcess : public Kiln::Component {
public:
    void ContractAgree() { SwapPanels(*m_ContractPanel, m_SubmitPanel); }
    void ContractDisagree() { Finish(*m_ContractPanel); }
    void SubmitButtonCancel() { Finish(*m_SubmitPanel); }
    void SubmitButtonUpload();
    void ButtonSuccessPanelContinue() { Finish(*m_SuccessPanel); }
    void ButtonFailurePanelContinue() { Finish(*m_FailurePanel); }
    static void OpenPrivacyPolicy();

    bool ValidateCanSubmit() const;
    /// The server's reply, or why there was none. The panels do not show it.
    const std::string& ResultMessage() const { return m_ResultMessage; }

    Kiln::Ref<Kiln::SceneObject> m_PrivacyPolicy;
    Kiln::Ref<Kiln::SceneObject> m_ContractPanel;
    Kiln::Ref<Kiln::SceneObject> m_SubmitPanel;
    Kiln::Ref<Kiln::SceneObject> m_SuccessPanel;
    Kiln::Ref<Kiln::SceneObject> m_FailurePanel;
    Kiln::Ref<Kiln::SceneObject> m_SubmittingBlocker;
    Kiln::Ref<Kiln::SceneObject> m_BackgroundBlocker;
    Kiln::Ref<Kiln::TextInput> m_NameInputField;
    Kiln::Ref<Kiln::TextInput> m_EmailInputField;
    Kiln::Ref<Kiln::Toggle> m_ToggleAgeGroup1424;
    Kiln::Ref<Kiln::Toggle> m_ToggleDataRegulation;
    Kiln::Ref<UI::UILoadingBar> m_UILoadingBar;
    float m_FadeDuration = 0.3F;
    std::string m_SubmissionURL = CompetitionServer::SubmissionUrl();

private:
    void OnCreate() override;
    void OnFirstFrame() override { ShowContractPanel(); }
    void OnUpdate() override;
    void OnDisable() override;

    void ValidateClass() const;
    void ShowContractPanel() const;
    void SwapPanels(Kiln::SceneObject& from, Kiln::Ref<Kiln::SceneObject> to) const;
    void Finish(Kiln::SceneObject& panel) const;
    Kiln::Routine UploadSubmission();
    TarvanicStudios::Features::Networking::WWWClient& InitialiseWebRequest();
    Kiln::Routine WWWClientCompleted();

    Kiln::Ref<TrophyProject> m_TrophyProject;
    Kiln::Ref<IO::TrophyDesignExport> m_TrophyDesignExport;
    Kiln::Ref<Interaction::EventSystemModuleManager> m_EventSystemModuleManager;
    bool m_ResultSuccess = false;
    std::string m_ResultMessage;
};

}  // namespace Tarvanic::Orivale::Network
