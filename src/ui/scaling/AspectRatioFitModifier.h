#pragma once

#include "engine/canvas/layout/Fitters.h"

namespace TarvanicStudios::UI {

/// An aspect fitter that refits as soon as it is changed, and can leave one axis to follow its parent.
class AspectRatioFitModifier : public Kiln::AspectRatioFitter {
public:
    using AspectMode = Mode;
    enum class ParentControls { None, Width, Height };

    AspectMode aspectMode() const { return m_Mode; }
    float aspectRatio() const { return m_AspectRatio; }
    ParentControls parentControls() const { return m_ParentControls; }
    void SetAspectMode(AspectMode mode);
    void SetAspectRatio(float ratio) override;
    void SetParentControls(ParentControls controls);
    void SetDirty() { UpdateRect(); }

    void SetLayout(Kiln::Axis /*axis*/) override { UpdateRect(); }

    /// Only for the two modes that fit to the parent.
    ParentControls m_ParentControls = ParentControls::None;

private:
    void OnEnable() override;

    void UpdateRect();
};

}  // namespace TarvanicStudios::UI
