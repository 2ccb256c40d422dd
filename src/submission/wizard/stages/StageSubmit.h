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
class StagePersonalDetails;
class SubmissionPreview;
class SubmissionProgressBar;

/// The last stage: says whether all is ready, starts the upload, and shows its progress and result.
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
    void OnDisable() override { DestroyGeneratedObjects(); }

    Kiln::Ref<SubmissionProgressBar> CreateLoadingBar();
    void AddBlock(std::string content);
    void DestroyGeneratedObjects();

    std::vector<Kiln::Ref<Kiln::SceneObject>> runtimeGeneratedSceneObjects;
    /// The bar of the running or last upload.
    Kiln::Ref<SubmissionProgressBar> submissionLoadingBar;
};

}  // namespace Orivale::Submission
