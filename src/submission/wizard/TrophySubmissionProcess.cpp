/*
 * Leads the entrant through the stages and keeps the app locked down, with its input module
 * switched, for as long as the component lives. Each change of stage goes through
 * SwitchStagePanel, which hides one page, shows another and updates the matching items. The table
 * of stages is indexed by the enum's value, so its entries must stand in the enum's order.
 */
#include "submission/wizard/TrophySubmissionProcess.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "editor/interaction/EventSystemModuleManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/extensions/Extensions.h"
#include "foundation/text/EnumNames.h"
#include "settings/CustomSettings.h"
#include "submission/wizard/UIGenericCanvasPanel.h"
#include "submission/wizard/stages/StageSubmit.h"
#include "submission/wizard/widgets/SubmissionProcessItem.h"

namespace Orivale::Submission {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
namespace EnumExtensions = TarvanicStudios::Core::EnumExtensions;

void TrophySubmissionProcess::OnCreate() {
    eventSystemModuleManager = Kiln::FindComponent<Tarvanic::Orivale::Interaction::EventSystemModuleManager>();
    submissionRootPanel = GetComponent<UIGenericCanvasPanel>();
    if (CustomSettings::Instance()) CustomSettings::LockdownAppInteraction(true);
    if (eventSystemModuleManager) eventSystemModuleManager->ChangeToKilnDefaultInputModule();
}

void TrophySubmissionProcess::OnFirstFrame() {
    // Invalid as the origin means that there is no page to hide yet.
    SwitchStagePanel(SubmissionStage::Invalid, SubmissionStage::Guidelines);
    submissionRootPanel->ShowPanel([this] { OnShowPanelComplete(); });
}

void TrophySubmissionProcess::OnUpdate() {
    // The design project unlocks it whenever the application resumes.
    if (CustomSettings::Instance()) CustomSettings::LockdownAppInteraction(true);
}

void TrophySubmissionProcess::OnDestroy() {
    // Gives back what OnCreate took: the input module and the freedom to interact with the app.
    if (eventSystemModuleManager) eventSystemModuleManager->RestoreToGestureKitInputModule();
    if (CustomSettings::Instance()) CustomSettings::LockdownAppInteraction(false);
}

void TrophySubmissionProcess::OnShowPanelComplete() {
    currentCamera = Kiln::Camera::Main();
    // The mask has to be saved before the next call overwrites it; otherwise
    // RestoreCameraCullingMask would bring back the interface layer alone. Without a main camera
    // both mask methods do nothing.
    if (currentCamera) defaultCameraCullingMask = currentCamera->m_CullingMask;
    ApplyCameraCullingMask();
}

void TrophySubmissionProcess::ApplyCameraCullingMask() const {
    if (currentCamera) currentCamera->m_CullingMask = Kiln::Layers::Mask(Kiln::Layers::kInterface);
}

void TrophySubmissionProcess::RestoreCameraCullingMask() const {
    if (currentCamera) currentCamera->m_CullingMask = defaultCameraCullingMask;
}

void TrophySubmissionProcess::NextStage() {
    SwitchStagePanel(currentStageType, EnumExtensions::Next(currentStageType));
}

void TrophySubmissionProcess::PreviousStage() {
    SwitchStagePanel(currentStageType, EnumExtensions::Previous(currentStageType));
}

void TrophySubmissionProcess::CloseSubmission() {
    // The scene's layers return before the panel starts to hide, so they are there to be seen when
    // it goes.
    RestoreCameraCullingMask();
    submissionRootPanel->HidePanel();
}

void TrophySubmissionProcess::SwitchStagePanel(SubmissionStage from, SubmissionStage to) {
    DeactivateStagePanel(from);
    const ProcessStages& entry = Entry(to, " 'To'", to);
    // Must be set before InitialiseStagePanel, which reads it to decide whether the new page needs
    // preparing.
    currentStageType = to;
    entry.panel->ShowStage();
    entry.item->ActivateProcessItem();
    InitialiseStagePanel();
}

void TrophySubmissionProcess::DeactivateStagePanel(SubmissionStage target) {
    if (target == SubmissionStage::Invalid) return;
    const ProcessStages& entry = Entry(target, " 'From'", target);
    entry.panel->HideStage();
    entry.item->DeactivateProcessItem();
}

void TrophySubmissionProcess::InitialiseStagePanel() {
    // Only the Submit page depends on the others. Its verdict is worked out at each visit, so an
    // entrant who goes back and changes a page gets a fresh one.
    if (currentStageType != SubmissionStage::Submit) return;
    StagePanelBase& panel = *Entry(currentStageType, "", currentStageType).panel;
    // The panel entered for Submit must be a StageSubmit; for another type the cast throws
    // std::bad_cast.
    dynamic_cast<StageSubmit&>(panel).InitialisePanel(HasPassedValidation());
}

bool TrophySubmissionProcess::HasPassedValidation() const {
    // This asks every page in the table, the Submit page itself included. A page that asks for
    // nothing must therefore report itself as validated, or the entry could never pass.
    return std::ranges::all_of(processStages, [](const auto& entry) { return entry.panel->IsStageValidated(); });
}

void TrophySubmissionProcess::SetStageValidatation(SubmissionStage stageType, bool result) {
    // Changes only the check mark; HasPassedValidation asks the panels themselves. The current
    // stage is passed along just for the error text.
    Entry(stageType, "", currentStageType).item->ToggleCheckMark(result);
}

const TrophySubmissionProcess::ProcessStages& TrophySubmissionProcess::Entry(SubmissionStage stage,
                                                                             std::string_view role,
                                                                             SubmissionStage named) const {
    // The cast to an unsigned type lets one comparison catch both ends, as a negative value turns
    // into a huge one. With seven entries, SubmittingDesign (6) is found and Invalid (7) throws.
    // The role and the named stage serve only the message.
    if (const auto index = static_cast<std::size_t>(stage); index < processStages.size()) return processStages[index];
    throw std::out_of_range(fmt::format("Submission StageType{} is out of range [{}] {}", role, static_cast<int>(stage),
                                        TarvanicStudios::Core::EnumName(named)));
}

}  // namespace Orivale::Submission
