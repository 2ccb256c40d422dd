#pragma once

#include <vector>

#include "presentation/effects/panels/IFXPanelBase.h"

namespace Kiln {
class Slider;
}
namespace Orivale3D::DesignStudio::IFX {
class IFXX_ColorGrading;
}

namespace Tarvanic::Orivale::UI {

/// Chooses the colour grade and its strength. Its buttons are the grades, in order.
class IFXPanelColorGrades final : public IFXPanelBase {
public:
    /// Ignored during a cross-fade.
    void SwitchGrade(int target);
    void RefreshAllButtons();
    void UpdateButtons();
    float gradeBlendTargetAccessor() const;
    /// No strength at all goes back to the neutral grade.
    void SetGradeBlendTargetAccessor(float strength);

    Kiln::Ref<Orivale3D::DesignStudio::IFX::IFXX_ColorGrading> m_IFXX_ColorGrading;
    Kiln::Ref<Kiln::Slider> m_GradeBlendSlider;

private:
    bool IsEffectValid() const override;
    void SetInitialInterfaceState() override;
    void OnCreate() override;

    std::vector<Kiln::Ref<Kiln::Button>> m_ChildRealButtons;
};

}  // namespace Tarvanic::Orivale::UI
