#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/core/Watched.h"

namespace Kiln {

class Camera;

/// The root of an interface, or a part of one. Nothing below a disabled canvas is drawn or hit.
class Canvas final : public CanvasBehaviour {
public:
    bool IsRoot() const { return !Frame().Parent(); }
    /// Pixels per unit: that of the root's scaler, or 1.
    float ScaleFactor() const;

    /// A root canvas with a camera is part of that camera's picture, on or off the screen, and takes no presses.
    Camera* DrawingCamera() const;
    void SetDrawingCamera(Camera* camera);
    bool ShowsInPicture() const override { return DrawingCamera() != nullptr; }

    /// Higher is in front. A nested canvas keeps its place in the tree unless it overrides the sorting.
    PaintedValue<int> m_SortOrder = 0;
    PaintedValue<bool> m_OverrideSorting = false;
    /// Whether presses can hit what is on it.
    bool m_ReceivesInput = true;
    /// Only kept: text and the edges of boxes always go to whole pixels.
    bool m_PixelPerfect = false;
    bool m_OverridePixelPerfect = false;
    MeasuredValue<float> m_ReferencePixelsPerUnit = 100;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> m_DrawingCamera;
};

/// On a root canvas: decides how many pixels a unit is.
class CanvasScaler : public Component {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    /// `Expand` keeps the whole reference resolution on the screen; `Shrink` covers the screen with it.
    enum class Match { WidthOrHeight, Expand, Shrink };

    virtual float ScaleFactor() const;

    Mode m_Mode = Mode::ConstantPixelSize;
    /// For a constant pixel size.
    float m_ScaleFactor = 1;
    Vector2 m_ReferenceResolution{800, 600};
    Match m_Match = Match::WidthOrHeight;
    /// 0 follows the width, 1 the height.
    float m_MatchWidthOrHeight = 0;
    /// For a constant physical size.
    float m_UnitsPerInch = 72;
};

/// Fades everything below it, and can keep input from it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }

    PaintedValue<float> m_Alpha = 1;
    /// Off, the controls below are disabled.
    bool m_Interactable = true;
    /// Off, presses go through.
    bool m_BlocksRaycasts = true;
};

/// Clips the drawing and the presses of everything below it to its rectangle.
class RectMask final : public CanvasBehaviour {};

}  // namespace Kiln
