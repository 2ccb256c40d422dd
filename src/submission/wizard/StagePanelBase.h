#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Orivale::Submission {

enum class SubmissionStage {
    Guidelines,
    Rules,
    OptionalText,
    OptionalPhoto,
    PersonalDetails,
    Submit,
    SubmittingDesign,
    Invalid,
};

/// One page of the submission wizard. Its object carries a canvas group, which it fades.
class StagePanelBase : public Kiln::Component {
public:
    using StageValidatedEvent = Kiln::Event<SubmissionStage, bool>;

    /// The entrant is done with the page: raises `onStageValidated`.
    virtual void ApproveTheStage() = 0;
    virtual bool IsStageValidated() const = 0;
    virtual void ShowStage();
    virtual void HideStage();

    SubmissionStage stageType = SubmissionStage::Invalid;
    float fadeDuration = 0.3F;
    bool activateOnAwake = false;
    StageValidatedEvent onStageValidated;

protected:
    void OnCreate() override { Object().SetActive(activateOnAwake); }

private:
    void HideCallback() { Object().SetActive(false); }
};

/// A stage that asks for nothing.
class StageGeneric : public StagePanelBase {
public:
    void ApproveTheStage() override { onStageValidated(stageType, true); }
    bool IsStageValidated() const override { return validatedState; }

    bool validatedState = true;
};

}  // namespace Orivale::Submission
