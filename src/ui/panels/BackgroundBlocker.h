#pragma once

#include <functional>
#include <vector>

#include "ui/panels/UIBlocker.h"

namespace Kiln {
class CanvasGroup;
}

class BlurEffect;

namespace Tarvanic::Orivale::UI {

/// Lies behind an open panel: it dims the rest of the interface, can blur the 3D view, and closes the panel when
/// pressed.
class BackgroundBlocker : public UIBlocker {
public:
    /// `callback` closes the panel.
    void EnableBlocker(std::function<void()> callback, bool enableBlur, bool blockerCanClosePanel);
    /// What a press does.
    void DisableBlocker();
    void ExternalForceDisableNoCallback();

    /// The groups to dim.
    std::vector<Kiln::Ref<Kiln::CanvasGroup>> m_CanvasGroup;
    float m_AnimDuration = 0.3F;
    float m_AlphaMin = 0.5F;
    bool m_AllowFade = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Kiln::Routine Dim(float from, float to);
    void CatchPresses(bool catches) const;
    void SetDimming(float alpha) const;
    bool Fades() const { return m_AllowFade && !m_CanvasGroup.empty(); }

    std::function<void()> m_Callback;
    bool m_BlockerCanClosePanel = true;
    bool m_EnableBlur = true;
    bool m_IsEnabled = false;
    Kiln::Ref<BlurEffect> m_BlurOptimized;
};

}  // namespace Tarvanic::Orivale::UI
