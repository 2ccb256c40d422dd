#pragma once

#include "engine/canvas/Canvas.h"

/// Sizes a root canvas in density-independent units: at `m_DefaultDPIMobile` a unit is a pixel.
class DpCanvasScaler : public Kiln::CanvasScaler {
public:
    /// Leaves a nested canvas alone.
    virtual void Handle();
    void DebugPhysicalSize(float dpi, float targetDPI, float currentDpi) const;

    float ScaleFactor() const override { return m_PrevScaleFactor; }

    /// Sprite pixels for a unit, at the density at which sprites are drawn.
    float m_ReferencePixelsPerUnit = 100;
    float m_DefaultSpriteDPI = 96;
    /// For a screen that reports no density.
    float m_FallbackScreenDPI = 96;
    /// The scale of a canvas that is not measured against the screen.
    float m_DynamicPixelsPerUnit = 1;
    bool m_IsWorldCanvas = false;
    float m_DefaultDPIDesktop = 108;
    float m_DefaultDPIMobile = 160;

protected:
    virtual void HandleWorldCanvas();
    virtual void HandleConstantPhysicalSize();
    void SetScaleFactor(float scaleFactor) { m_PrevScaleFactor = scaleFactor; }
    void SetReferencePixelsPerUnit(float referencePixelsPerUnit);

private:
    void OnEnable() override;
    void OnUpdate() override { Handle(); }
    void OnDisable() override;

    Kiln::Ref<Kiln::Canvas> m_Canvas;
    float m_PrevScaleFactor = 1;
    float m_PrevReferencePixelsPerUnit = 100;
};
