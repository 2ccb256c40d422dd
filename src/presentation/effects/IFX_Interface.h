#pragma once

namespace Orivale3D::DesignStudio::IFX {

/// What every controller of a photo-studio effect offers, so that the app's modes can drive them all at once.
class IFX_Interface {
public:
    /// Checks that the effect can run here, and applies its stored settings.
    virtual void ValidateEffect() = 0;
    virtual void ResetEffect() = 0;
    virtual void SetQualityForScreenshot() = 0;
    virtual void SetQualityForRealtime() = 0;
    /// Rests the effect while the view moves.
    virtual void DisableEffect(bool isPhotostudio) = 0;
    /// Returns the effect to its stored state.
    virtual void RestoreEffect(bool isPhotostudio) = 0;

protected:
    ~IFX_Interface() = default;
};

}  // namespace Orivale3D::DesignStudio::IFX
