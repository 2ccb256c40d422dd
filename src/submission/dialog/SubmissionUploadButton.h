#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/Scene.h"
#include "submission/dialog/SubmissionProcess.h"

namespace Tarvanic::Orivale::UI {

/// Keeps the button on its object enabled only while the single dialog's form is complete.
class SubmissionUploadButton : public Kiln::Component {
private:
    void OnFirstFrame() override {
        m_SubmissionProcess = Kiln::FindComponent<Network::SubmissionProcess>();
        m_ThisButton = GetComponent<Kiln::Button>();
    }
    void OnUpdate() override { m_ThisButton->SetInteractable(m_SubmissionProcess->ValidateCanSubmit()); }

    Kiln::Ref<Network::SubmissionProcess> m_SubmissionProcess;
    Kiln::Ref<Kiln::Button> m_ThisButton;
};

}  // namespace Tarvanic::Orivale::UI
