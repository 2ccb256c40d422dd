/*
 * Passes the chosen grade and strength to IFXX_ColorGrading and lights the button of the grade. A
 * button's position in the child list is its grade's index, so reordering the buttons changes what
 * they stand for. The highlight normally follows the stored index, but SwitchGrade lights its
 * target at once, as the controller stores a grade only when it is fully shown.
 */
#include "presentation/effects/panels/IFXPanelColorGrades.h"

#include "engine/canvas/controls/Slider.h"
#include "presentation/effects/controllers/IFXX_ColorGrading.h"
#include "settings/CustomSettings.h"
#include "ui/designer/ButtonIconBlock.h"

namespace Tarvanic::Orivale::UI {
namespace {

int StoredGrade() {
    return TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings().IFX_ColourGradingIndex;
}

}  // namespace

void IFXPanelColorGrades::OnCreate() {
    // Gathered while the panel is still active; the base OnCreate deactivates it.
    const auto buttons = Object().GetComponentsInChildren<ButtonIconBlock>();
    m_ChildRealButtons.assign(buttons.begin(), buttons.end());
    IFXPanelBase::OnCreate();
}

void IFXPanelColorGrades::SetInitialInterfaceState() {
    RefreshAllButtons();
    m_GradeBlendSlider->SetValue(gradeBlendTargetAccessor());
}

void IFXPanelColorGrades::RefreshAllButtons() {
    // UpdateButtons lights one button and clears none, so old highlights have to go first.
    for (Kiln::Button* button : m_ChildRealButtons) ShowChosen(*button, false);
    UpdateButtons();
}

void IFXPanelColorGrades::UpdateButtons() {
    // A stored index without a button makes at() throw std::out_of_range.
    ShowChosen(*m_ChildRealButtons.at(StoredGrade()), true);
}

void IFXPanelColorGrades::SwitchGrade(int target) {
    // Returns before any button is touched, so a refused request leaves the highlight alone.
    if (target == StoredGrade() || !m_IFXX_ColorGrading || m_IFXX_ColorGrading->IsAnimating()) return;
    // All of them, since a panel opened in the middle of a cross-fade has lit the grade that was on its way out.
    for (int grade = 0; Kiln::Button * button : m_ChildRealButtons) ShowChosen(*button, grade++ == target);
    m_IFXX_ColorGrading->SwitchGrade(target);
}

float IFXPanelColorGrades::gradeBlendTargetAccessor() const {
    return m_IFXX_ColorGrading->gradeBlendTarget();
}

void IFXPanelColorGrades::SetGradeBlendTargetAccessor(float strength) {
    m_IFXX_ColorGrading->SetGradeBlendTarget(strength);
    // Tests the strength that the controller reports, not the argument. SwitchGrade still drops
    // the request if grade 0 is already stored or a cross-fade is running.
    if (gradeBlendTargetAccessor() <= 0) SwitchGrade(0);
}

bool IFXPanelColorGrades::IsEffectValid() const {
    return m_IFXX_ColorGrading && m_IFXX_ColorGrading->IsValid();
}

}  // namespace Tarvanic::Orivale::UI
