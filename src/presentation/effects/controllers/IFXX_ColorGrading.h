#pragma once

#include <memory>

#include "presentation/effects/ColorGradeAsset.h"
#include "presentation/effects/ColorGradeEffect.h"
#include "presentation/effects/controllers/CameraEffectController.h"

namespace Orivale3D::DesignStudio::IFX {

/// Chooses one of the colour grades, and cross-fades between them.
class IFXX_ColorGrading : public CameraEffectController<ColorGradeEffect> {
public:
    /// Ignored during a cross-fade.
    void SwitchGrade(int target);
    bool IsAnimating() const { return static_cast<bool>(m_CrossFade); }
    /// The grade's strength, from 0 to 1.
    float gradeBlendTarget() const;
    void SetGradeBlendTarget(float strength) const;
    /// For developers: saves a screenshot in every grade.
    Kiln::Routine ProduceThumbnailIcons();

    void SetQualityForScreenshot() override { SetQualityForRealtime(); }
    void SetQualityForRealtime() override;

    std::shared_ptr<const ColorGradeAsset> m_ColorGradeAsset;
    /// Seconds, for a fade-out and fade-in together.
    float m_BlendDuration = 0.5F;

private:
    void OnCreate() override;
    ColorGradeEffect* CameraEffect() const override { return m_ColorGradeEffect; }

    bool IsStoredOn() const override;
    void StoreOff() override;
    void ApplyStoredLook() override;

    /// 0 for an index outside the list.
    int ValidGrade(int index) const;
    void UseGrade(int index, float blendAmount) const;
    /// Stores the grade only when it is fully shown.
    Kiln::Routine AnimatedGrade(int target);
    Kiln::Routine Fade(float from, float to, float seconds);

    /// The main camera's.
    Kiln::Ref<ColorGradeEffect> m_ColorGradeEffect;
    Kiln::RoutineHandle m_CrossFade;
};

}  // namespace Orivale3D::DesignStudio::IFX
