/*
 * Assembles the whole interface of the "Designer" scene and hands the results to the components
 * that run it. The navigation bar comes first, because the submission takes its button and both
 * blockers take its controls. The designer and the photo studio then each get a canvas and their
 * panels. Last, `AppModeController` receives the roots it switches between and the help pages.
 */
#include "app/interface/Interface.h"

#include "app/interface/DesignerPanels.h"
#include "app/interface/NavigationBar.h"
#include "app/interface/OptionsPanel.h"
#include "app/interface/QuickHelp.h"
#include "app/interface/StudioPanels.h"
#include "app/kit/Dialogs.h"
#include "app/submission/Submission.h"
#include "editor/project/AppModeController.h"
#include "ui/layout/UISafeAreaController.h"
#include "ui/panels/BackgroundBlocker.h"

namespace Orivale::App {

using namespace Tarvanic::Orivale::UI::Layout;
using TarvanicStudios::Orivale::Behaviours::AppModeController;

void BuildInterface() {
    BuildDialogController();
    Kiln::SceneObject& layoutObject = Kiln::CreateObject("Layout");
    layoutObject.AddComponent<UISafeAreaController>();
    auto& layout = layoutObject.AddComponent<LayoutController>();

    Kiln::SceneObject& navigation = Kiln::CreateObject("Navigation");
    const NavigationBar bar = BuildNavigationBar(navigation, layout);
    layout.m_SettingsPanel = BuildOptionsPanel(navigation);
    BuildSubmission(bar.submitButton);

    // Entry 0 belongs to the designer and entry 1 to the studio. `BuildNavigationBar` fills the
    // other half of the same entries, so the two must agree.
    const ModeCanvas designer = BuildModeCanvas("Designer Canvas", layout.m_LayoutReferences[0]);
    BuildDesignerPanels(designer);
    const ModeCanvas studio = BuildModeCanvas("Studio Canvas", layout.m_LayoutReferences[1]);
    BuildStudioPanels(studio);
    // Added to the side-bar group that `BuildModeCanvas` has put there.
    for (const ModeCanvas* mode : {&designer, &studio}) mode->blocker.m_CanvasGroup.emplace_back(bar.controls);

    auto& modes = *Kiln::FindComponent<AppModeController>();
    modes.m_UICanvasNavigation = navigation;
    modes.m_UICanvasDesigner = designer.root.Object();
    modes.m_UICanvasPhotoStudio = studio.root.Object();
    modes.m_QuickHelp_S169 = QuickHelp(HelpSize::Small);
    modes.m_QuickHelp_M169 = QuickHelp(HelpSize::Medium);
    modes.m_QuickHelp_XL43 = QuickHelp(HelpSize::Large);
}

}  // namespace Orivale::App
