#pragma once

#include <vector>

#include "submission/wizard/StagePanelBase.h"

namespace Kiln {
class Camera;
}
namespace Tarvanic::Orivale::Interaction {
class EventSystemModuleManager;
}

namespace Orivale::Submission {

class SubmissionProcessItem;
class UIGenericCanvasPanel;

/// Walks the entrant through the wizard's stages. While it exists interaction is locked, the standard input module is
/// in charge and the scene behind it is not drawn.
class TrophySubmissionProcess : public Kiln::Component {
public:
    struct ProcessStages {
        SubmissionStage stageType = SubmissionStage::Invalid;
        Kiln::Ref<StagePanelBase> panel;
        Kiln::Ref<SubmissionProcessItem> item;
    };

    void NextStage();
    void PreviousStage();
    void CloseSubmission();

    SubmissionStage CurrentStage() const { return currentStageType; }
    /// These two throw `std::out_of_range` for a stage that the table lacks.
    void SwitchStagePanel(SubmissionStage from, SubmissionStage to);
    void SetStageValidatation(SubmissionStage stageType, bool result);
    bool HasPassedValidation() const;

    /// Both do nothing until the opening fade has ended and the camera's own mask has been taken.
    void ApplyCameraCullingMask() const;
    void RestoreCameraCullingMask() const;

    /// Entry i serves stage i, from `Guidelines` to `Submit`.
    std::vector<ProcessStages> processStages;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnShowPanelComplete();
    void DeactivateStagePanel(SubmissionStage target);
    void InitialiseStagePanel();
    /// Throws with `role` and the name of `named` in its text.
    const ProcessStages& Entry(SubmissionStage stage, std::string_view role, SubmissionStage named) const;

    Kiln::Ref<UIGenericCanvasPanel> submissionRootPanel;
    Kiln::Ref<Tarvanic::Orivale::Interaction::EventSystemModuleManager> eventSystemModuleManager;
    SubmissionStage currentStageType = SubmissionStage::Invalid;
    Kiln::LayerMask defaultCameraCullingMask = 0;
    Kiln::Ref<Kiln::Camera> currentCamera;
};

}  // namespace Orivale::Submission
