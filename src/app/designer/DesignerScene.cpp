/*
 * Puts the designer scene together by running one builder per area. The order matters: later
 * builders look up objects by type or tag that earlier ones have made.
 */
#include "app/designer/DesignerScene.h"

#include "app/designer/Capture.h"
#include "app/designer/DesignEditor.h"
#include "app/designer/Project.h"
#include "app/designer/Stage.h"
#include "app/designer/StudioEffects.h"
#include "app/developer/DeveloperPanels.h"
#include "app/interface/Interface.h"
#include "app/startup/Services.h"
#include "app/submission/Submission.h"
#include "engine/scene/Scene.h"

namespace Orivale::App {

void BuildDesignerScene() {
    BuildServices();
    BuildCompetitionStatus();
    BuildDesignRoots();
    BuildStage();
    BuildDesignEditor();
    // BuildStudioEffects runs first, as the argument, and needs the camera and the
    // EnvironmentManager from BuildStage.
    BuildProject(BuildStudioEffects());
    BuildCapture();
    BuildTimeLapse();
    BuildInterface();
    BuildDeveloperPanels();
}

}  // namespace Orivale::App
