/*
 * Changes colour grades by fading the effect's blend amount, which runs opposite to the stored
 * strength: 1 hides the grade and 0 shows it in full. The stored index names the grade in use, and
 * 0 means off. SwitchGrade and ApplyStoredLook both start AnimatedGrade, which stores its target
 * only once the fades are over.
 */
#include "presentation/effects/controllers/IFXX_ColorGrading.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "foundation/time/TimeEx.h"
#include "presentation/capture/CaptureScreenshot.h"
#include "presentation/effects/ColorGradeAsset.h"
#include "settings/CustomSettings.h"

namespace Orivale3D::DesignStudio::IFX {

void IFXX_ColorGrading::OnCreate() {
    m_ColorGradeEffect = FindCameraEffect();
    // An index outside the grade list becomes 0 here, before UseGrade looks it up.
    Settings().IFX_ColourGradingIndex = ValidGrade(Settings().IFX_ColourGradingIndex);
    if (m_ColorGradeEffect) UseGrade(Settings().IFX_ColourGradingIndex, 1);
}

// A request made during a fade is dropped, not queued.
void IFXX_ColorGrading::SwitchGrade(int target) {
    if (target != Settings().IFX_ColourGradingIndex && !IsAnimating())
        m_CrossFade = StartRoutine(AnimatedGrade(ValidGrade(target)));
}

float IFXX_ColorGrading::gradeBlendTarget() const {
    return Settings().IFX_ColourGradingBlend;
}

// A strength of 0.7 becomes a blend amount of 0.3.
void IFXX_ColorGrading::SetGradeBlendTarget(float strength) const {
    Settings().IFX_ColourGradingBlend = strength;
    m_ColorGradeEffect->m_BlendAmount = 1 - strength;
}

void IFXX_ColorGrading::SetQualityForRealtime() {
    if (m_ColorGradeEffect) m_ColorGradeEffect->m_Quality = ColorGradeEffect::Quality::Standard;
}

bool IFXX_ColorGrading::IsStoredOn() const {
    return Settings().IFX_ColourGradingIndex > 0;
}

void IFXX_ColorGrading::StoreOff() {
    Settings().IFX_ColourGradingIndex = 0;
}

// Stops a running fade first, since two would both write the blend amount. Setting that to 1 makes
// AnimatedGrade skip its fade-out.
void IFXX_ColorGrading::ApplyStoredLook() {
    StopRoutine(m_CrossFade);
    m_ColorGradeEffect->m_BlendAmount = 1;
    SwitchEffect(false);
    if (IsStoredOn()) m_CrossFade = StartRoutine(AnimatedGrade(ValidGrade(Settings().IFX_ColourGradingIndex)));
}

int IFXX_ColorGrading::ValidGrade(int index) const {
    return index >= 0 && index < std::ssize(m_ColorGradeAsset->m_ColorGradeData) ? index : 0;
}

void IFXX_ColorGrading::UseGrade(int index, float blendAmount) const {
    m_ColorGradeEffect->m_LutTexture = m_ColorGradeAsset->m_ColorGradeData[index].m_ColorGradeLutTexture;
    m_ColorGradeEffect->m_BlendAmount = blendAmount;
}

Kiln::Routine IFXX_ColorGrading::AnimatedGrade(int target) {
    ShowActiveIcon(target != 0);
    SwitchEffect(true);
    const float shown = 1 - gradeBlendTarget();
    float seconds = m_BlendDuration;
    // The neutral grade shows nothing at any blend amount, so from it the new grade fades in over the whole duration.
    if (IsStoredOn() && m_ColorGradeEffect->m_BlendAmount < 1) {
        seconds /= 2;
        co_await Fade(shown, 1, seconds);
    }
    // The texture is swapped at blend amount 1, where the jump can't be seen. At strength 0.8 and
    // a duration of 1 second, the old grade goes from 0.2 to 1 in half a second, and the new one
    // back to 0.2 in the other half.
    UseGrade(target, 1);
    co_await Fade(1, shown, seconds);

    // Stored this late because IsStoredOn above must still tell of the old grade.
    Settings().IFX_ColourGradingIndex = target;
    // Reads the strength again, as it may have changed during the fade.
    m_ColorGradeEffect->m_BlendAmount = 1 - gradeBlendTarget();
    SwitchEffect(target != 0);
}

// Counts the time down, so the weight of `from` shrinks from 1 towards 0. A duration of 0 skips
// the loop, and with it the division.
Kiln::Routine IFXX_ColorGrading::Fade(float from, float to, float seconds) {
    for (float left = seconds; left > 0;) {
        left -= TarvanicStudios::Core::Utilities::TimeEx::TimeDeltaClamped();
        m_ColorGradeEffect->m_BlendAmount = Kiln::Lerp(to, from, left / seconds);
        co_await Kiln::NextFrame{};
    }
}

Kiln::Routine IFXX_ColorGrading::ProduceThumbnailIcons() {
    const Kiln::Ref capture = Kiln::FindComponent<CaptureScreenshot>();
    if (!capture)
        co_return Kiln::Log::Info("ColourGradingController: Fail: Cannot find CaptureScreenshot class component");
    for (int index = 0; index < std::ssize(m_ColorGradeAsset->m_ColorGradeData); ++index) {
        // Blend amount 0 shows the grade in full, whatever strength is stored.
        UseGrade(index, 0);
        SwitchEffect(true);
        const std::string name = m_ColorGradeAsset->m_ColorGradeData[index].m_ColorGradeLutTexture->m_Name;
        // Waiting here keeps the next grade out of this capture.
        co_await capture->ScreenCaptureLocalLoop({}, Settings().SocialShareSuperSize, name);
        Kiln::Log::Info("ColourGradingController: ProduceThumbnailIcons {}  {}", index, name);
    }
    Kiln::Log::Info("ColourGradingController: ProduceThumbnailIcons Complete");
}

}  // namespace Orivale3D::DesignStudio::IFX
