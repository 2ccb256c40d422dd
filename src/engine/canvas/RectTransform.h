#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Kiln {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class Graphic;
class LayoutController;
class LayoutSource;
class RectMask;

/// A plane transform, for points of the form (x, y, 1).
using Matrix3 = glm::mat3;

/// The upright rectangle around a transformed one.
Rect BoundsOf(const Rect& rect, const Matrix3& matrix);

enum class Axis { Horizontal, Vertical };

/// The rectangle of a canvas object, placed against its parent's by two anchors. y points up. A root canvas covers the
/// screen, and screen positions are pixels from the bottom left. The object's `Transform` adds a scale and a turn about
/// z, both around the pivot; its position is not used.
class RectTransform final : public Component {
public:
    /// The object's rectangle, which is added when it has none.
    static RectTransform& Of(SceneObject& object) { return object.GetOrAddComponent<RectTransform>(); }
    RectTransform* Parent() const;
    /// Those of the child objects, active or not.
    std::vector<RectTransform*> Children() const;
    /// The rectangle on the object of `transform`, or null.
    static RectTransform* Beside(const Kiln::Transform& transform);

    /// Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    /// A fraction of its own rectangle.
    Vector2 Pivot() const { return m_Pivot; }
    /// From the pivot's place between the anchors to the pivot.
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    /// The size, less the distance between the anchors.
    Vector2 SizeDelta() const { return m_SizeDelta; }
    /// From each anchor to its corner.
    Vector2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }

    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, m_AnchorMax); }
    void SetAnchorMax(Vector2 max) { SetAnchors(m_AnchorMin, max); }
    void SetPivot(Vector2 pivot) { Assign(m_Pivot, pivot); }
    void SetAnchoredPosition(Vector2 position) { Assign(m_AnchoredPosition, position); }
    void SetSizeDelta(Vector2 delta);
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vector2 max) { SetOffsets(OffsetMin(), max); }
    /// Gives it this width or height under its present anchors.
    void SetSize(Axis axis, float size);
    /// Fills the parent but for `inset` on every side.
    void Stretch(float inset = 0);
    /// Puts both anchors and the pivot at `anchor`.
    void Pin(Vector2 anchor, Vector2 position, Vector2 size);

    Vector2 Size() const;
    /// With the pivot at the origin.
    Rect LocalRect() const;
    /// The pivot in the parent's local space.
    Vector2 LocalPosition() const { return LocalPosition(ParentRect()); }
    Matrix3 LocalToScreen() const;
    Vector2 ToScreen(Vector2 local) const;
    Vector2 FromScreen(Vector2 screen) const;
    /// Pixels per unit.
    Vector2 ScreenScale() const;
    /// The pixels around its four corners.
    Rect ScreenRect() const;
    Vector2 ScreenPosition() const { return ToScreen({}); }
    void SetScreenPosition(Vector2 pivotOnScreen);

    /// The canvas components on this object, enabled or not.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        Graphic* graphic = nullptr;
        CanvasScaler* scaler = nullptr;
        std::vector<std::pair<Component*, LayoutSource*>> sources;
        std::vector<std::pair<Component*, LayoutController*>> controllers;
    };
    const Parts& FindParts() const;
    Matrix3 LocalToParent() const { return LocalToParent(ParentRect()); }
    /// For a walk down the tree, which knows the parent's local rectangle already.
    Rect LocalRect(const Rect& parent) const;
    Matrix3 LocalToParent(const Rect& parent) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    /// The canvas on this object, if there is no rectangle above it.
    const Canvas* RootCanvas() const;
    Rect ParentRect() const { return Parent() ? Parent()->LocalRect() : Rect{}; }
    Rect AroundPivot(Vector2 size) const { return {-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y}; }
    Vector2 LocalPosition(const Rect& parent) const;
    /// Asks for the canvases to be painted again if that changes the field.
    static void Assign(Vector2& field, Vector2 value);

    Vector2 m_AnchorMin{0.5F};
    Vector2 m_AnchorMax{0.5F};
    Vector2 m_Pivot{0.5F};
    Vector2 m_AnchoredPosition{};
    Vector2 m_SizeDelta{100};

    mutable Ref<RectTransform> m_Parent;
    mutable Parts m_Parts;
    /// The number of components and the id of the last one when the parts were found.
    mutable std::pair<std::size_t, int> m_PartsKey;
};

/// The base of components on canvas objects. Enabling or disabling one has the layout done again.
class CanvasBehaviour : public Component {
public:
    RectTransform& Frame() const;

protected:
    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<RectTransform> m_Frame;
};

}  // namespace Kiln
