#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "submission/wizard/StagePanelBase.h"

namespace Kiln {
class Button;
}
namespace Tarvanic::Orivale::Network {
class SubmitToServer;
}

namespace Orivale::Submission {

class StageOptionalPhoto;
class StageOptionalText;
class SectionDialogBlock;
class StagePersonalDetails;
class SubmissionPreview;
class SubmissionProgressBar;

/// The last stage: says whether all is ready, starts the upload, and shows its progress and result. Until the upload
/// starts, it follows each check of the competition: while entries are refused it shows why in place of the submit
/// button.
class StageSubmit : public StageGeneric {
public:
    /// Called each time the stage is entered.
    void InitialisePanel(bool hasPassedValidation);
    void SubmitDesign();
    void OnSubmissionComplete(bool result, const std::string& msg);
    /// A developer's aid: logs what would be sent.
    void LogInputs() const;

    Kiln::Blueprint sectionDialogBlueprint;
    Kiln::Blueprint loadingBarBlueprint;
    /// The parent of the blocks and the bar that the stage makes.
    Kiln::Ref<Kiln::Transform> contentTransform;
    Kiln::Ref<Kiln::SceneObject> stagesCompleteBlock;
    Kiln::Ref<Kiln::Button> submitButton;
    Kiln::Ref<Kiln::Button> navButtonLeft;
    Kiln::Ref<Kiln::Button> navButtonRight;
    /// Covers the whole wizard during the upload.
    Kiln::Ref<Kiln::SceneObject> submissionBlocker;
    Kiln::Ref<StageOptionalText> stageOptionalText;
    Kiln::Ref<StageOptionalPhoto> stageOptionalPhoto;
    Kiln::Ref<StagePersonalDetails> stagePersonalDetails;
    Kiln::Ref<SubmissionPreview> submissionPreview;
    Kiln::Ref<Tarvanic::Orivale::Network::SubmitToServer> submitToServer;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Offers the submit button, or shows why entries are refused, as the last check that ended found them.
    void FollowTheCompetition();
    Kiln::Ref<SubmissionProgressBar> CreateLoadingBar();
    Kiln::SceneObject& AddBlock(std::string content);
    void DestroyGeneratedObjects();

    std::vector<Kiln::Ref<Kiln::SceneObject>> runtimeGeneratedSceneObjects;
    /// The bar of the running or last upload.
    Kiln::Ref<SubmissionProgressBar> submissionLoadingBar;
    bool passedValidation = false;
    /// From the stage's entry until an upload starts, and again once one is refused.
    bool followsTheChecks = false;
    /// Says why entries are refused, while they are.
    Kiln::Ref<SectionDialogBlock> refusalBlock;
};

}  // namespace Orivale::Submission
