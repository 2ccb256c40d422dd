#pragma once

#include "engine/scene/Component.h"
#include "presentation/effects/IFX_Interface.h"

class HBAO;

namespace Orivale3D::DesignStudio::IFX {

/// Chooses the occlusion's preset by the quality mode, and switches it by the refresh mode, as the view starts and
/// stops moving.
class IFX_HBAOController : public Kiln::Component, public IFX_Interface {
public:
    void SetEnhancedQuality() const;
    void SetPerformanceQuality(bool forceRefresh) const;
    void SetQualityStateForImageEffect(bool isStatic) const;
    void ForceRender() const;

    void ValidateEffect() override {}
    void ResetEffect() override {}
    void SetQualityForScreenshot() override;
    void SetQualityForRealtime() override {}
    void DisableEffect(bool /*isPhotostudio*/) override { FollowView(false); }
    void RestoreEffect(bool /*isPhotostudio*/) override { FollowView(true); }

    /// Optional. It is hidden from the start.
    Kiln::Ref<Kiln::SceneObject> m_Panel;

private:
    void OnCreate() override;

    void FollowView(bool isStatic) const;

    Kiln::Ref<HBAO> m_HBAO;
};

}  // namespace Orivale3D::DesignStudio::IFX
