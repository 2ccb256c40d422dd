#pragma once

#include "submission/wizard/StagePanelBase.h"

namespace Orivale::Submission {

/// The rules, to which the entrant must agree.
class StageRulesConditions : public StagePanelBase {
public:
    void ApproveTheStage() override {
        agreedToRules = true;
        onStageValidated(stageType, true);
    }
    bool IsStageValidated() const override { return agreedToRules; }

private:
    bool agreedToRules = false;
};

}  // namespace Orivale::Submission
