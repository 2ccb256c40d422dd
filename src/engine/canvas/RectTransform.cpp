/*
 * Turns anchors, size delta, pivot and anchored position into sizes, rectangles and matrices.
 * These are worked out on each call, up through the parents to the root canvas, which takes its
 * size from the screen. The setters ask for a repaint when a value changes and for a layout when
 * the size may change with it. `FindParts` keeps the components beside the rectangle, so that
 * walks over the tree need not search for them.
 */
#include "engine/canvas/RectTransform.h"

#include <cstring>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Redraw.h"
#include "engine/platform/Screen.h"

namespace Kiln {

RectTransform* RectTransform::Parent() const {
    const Kiln::Transform* parent = Transform().Parent();
    if (!parent) return nullptr;
    // The kept parent counts only while it still sits on the transform's present parent. A null
    // result is searched for again at the next call.
    if (!m_Parent || &m_Parent->Transform() != parent) m_Parent = parent->Object().GetComponent<RectTransform>();
    return m_Parent;
}

RectTransform* RectTransform::Beside(const Kiln::Transform& transform) {
    // Nearly always it is the first component, which spares the search.
    const auto& components = transform.Object().Components();
    // The exact type makes the static cast valid; anything else takes the search.
    Component* first = components.empty() ? nullptr : components.front().get();
    return first && typeid(*first) == typeid(RectTransform) ? static_cast<RectTransform*>(first)
                                                            : transform.Object().GetComponent<RectTransform>();
}

std::vector<RectTransform*> RectTransform::Children() const {
    std::vector<RectTransform*> children;
    for (const Kiln::Transform* child : Transform().Children()) {
        if (RectTransform* rect = Beside(*child)) children.push_back(rect);
    }
    return children;
}

void RectTransform::Assign(Vector2& field, Vector2 value) {
    // Bit for bit, as what is painted from it would be: -0 and 0 or two NaNs may paint the same, but need not.
    if (std::memcmp(&field, &value, sizeof value) != 0) RequestRepaint();
    field = value;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Compared before the fields are overwritten. The size depends only on the distance between
    // the anchors: going from 0 and 0.5 to 0.5 and 1 moves the rectangle but needs no layout.
    if (max - min != m_AnchorMax - m_AnchorMin) Layout::MarkDirty();
    Assign(m_AnchorMin, min);
    Assign(m_AnchorMax, max);
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    const Vector2 before = m_SizeDelta;
    Assign(m_SizeDelta, delta);
    // Negated so that a NaN asks for a layout too. A change shorter than 0.001 units is stored
    // without one.
    if (!(SquaredLength(before - delta) < 1e-6F)) Layout::MarkDirty();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // Needs the size delta stored just above. With pivot 0.5, offsets 10 and -10 give a delta of
    // -20 and a position of 10 - 20 * 0.5 = 0.
    Assign(m_AnchoredPosition, min + m_SizeDelta * m_Pivot);
}

void RectTransform::SetSize(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const RectTransform* parent = Parent();
    Vector2 delta = m_SizeDelta;
    // The reverse of `Size`: under a parent 200 wide with anchors 0 and 1, a size of 150 needs a
    // delta of -50.
    delta[i] = size - (parent ? parent->Size()[i] * (m_AnchorMax - m_AnchorMin)[i] : 0);
    SetSizeDelta(delta);
}

void RectTransform::Stretch(float inset) {
    SetAnchors(Vector2{0}, Vector2{1});
    SetOffsets(Vector2{inset}, Vector2{-inset});
}

// With both anchors in one point the delta is the size itself. The pivot is that same point of the
// rectangle, so position 0 with anchor (1, 1) lays corner on corner.
void RectTransform::Pin(Vector2 anchor, Vector2 position, Vector2 size) {
    SetAnchors(anchor, anchor);
    SetSizeDelta(size);
    Assign(m_Pivot, anchor);
    Assign(m_AnchoredPosition, position);
}

// Null for a nested canvas too, which is therefore placed by its anchors like any other rectangle.
const Canvas* RectTransform::RootCanvas() const {
    return Parent() ? nullptr : FindParts().canvas;
}

Vector2 RectTransform::Size() const {
    // In units: a screen 1600 wide at factor 2 is 800, which `LocalToParent` scales back to
    // pixels.
    if (const Canvas* root = RootCanvas()) return Screen::Size() / root->ScaleFactor();
    // With the anchors together the parent's size would be multiplied by 0, so the way up is
    // spared.
    if (!Parent() || m_AnchorMin == m_AnchorMax) return m_SizeDelta;
    return Parent()->Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
}

Rect RectTransform::LocalRect() const {
    return AroundPivot(Size());
}

// Takes the parent's rectangle from the caller, so that a walk down the tree, as in
// `CanvasSystem`, need not climb again for each child.
Rect RectTransform::LocalRect(const Rect& parent) const {
    return RootCanvas() ? LocalRect() : AroundPivot(parent.Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta);
}

Vector2 RectTransform::LocalPosition(const Rect& parent) const {
    if (RootCanvas()) return Screen::Size() * m_Pivot;
    // The pivot picks the point between the anchors: in a parent from 0 to 200 with anchors 0 and
    // 1, pivot 0.5 and position 10 give 110.
    return parent.Min() + parent.Size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot) + m_AnchoredPosition;
}

Matrix3 RectTransform::LocalToParent(const Rect& parent) const {
    const Canvas* root = RootCanvas();
    // A root canvas scales by its factor in place of the transform's own scale.
    const Vector2 scale = root ? Vector2{root->ScaleFactor()} : Vector2{Transform().LocalScale()};
    const Matrix3 turn = glm::mat3_cast(Transform().LocalRotation());
    // The columns are the two axes and the pivot's position. Dropping z from the axes flattens a
    // turn out of the plane into a foreshortening.
    return {Vector3{Vector2{turn[0]} * scale.x, 0}, Vector3{Vector2{turn[1]} * scale.y, 0},
            Vector3{LocalPosition(parent), 1}};
}

Matrix3 RectTransform::LocalToScreen() const {
    Matrix3 matrix = LocalToParent();
    // Each parent is multiplied on the left, so the innermost matrix applies first.
    for (const RectTransform* above = Parent(); above; above = above->Parent())
        matrix = above->LocalToParent() * matrix;
    return matrix;
}

Vector2 RectTransform::ToScreen(Vector2 local) const {
    return LocalToScreen() * Vector3{local, 1};
}

Vector2 RectTransform::FromScreen(Vector2 screen) const {
    const Matrix3 matrix = LocalToScreen();
    // A scale of 0 leaves nothing to invert, and gives the origin.
    return glm::determinant(matrix) == 0 ? Vector2{} : Vector2{glm::inverse(matrix) * Vector3{screen, 1}};
}

Vector2 RectTransform::ScreenScale() const {
    const Matrix3 matrix = LocalToScreen();
    // The lengths of the axes are pixels per unit, whatever the rotation.
    return {glm::length(matrix[0]), glm::length(matrix[1])};
}

Rect RectTransform::ScreenRect() const {
    return BoundsOf(LocalRect(), LocalToScreen());
}

void RectTransform::SetScreenPosition(Vector2 pivotOnScreen) {
    // `LocalPosition` already contains the anchored position, so only the shift is added: at 110
    // with an anchored position of 10, a target of 150 gives 50.
    Assign(m_AnchoredPosition,
           m_AnchoredPosition + (Parent() ? Parent()->FromScreen(pivotOnScreen) : pivotOnScreen) - LocalPosition());
}

const RectTransform::Parts& RectTransform::FindParts() const {
    const auto& components = Object().Components();
    const std::pair key{components.size(), components.empty() ? 0 : components.back()->InstanceId()};
    // Stores the new key and compares the old one: the parts are searched for again only when the
    // number of components or the last one has changed.
    if (std::exchange(m_PartsKey, key) == key) return m_Parts;

    // Replaces the whole struct, which also empties the lists filled below.
    m_Parts = {GetComponent<Canvas>(), GetComponent<CanvasGroup>(), GetComponent<RectMask>(), GetComponent<Graphic>(),
               GetComponent<CanvasScaler>()};
    for (const auto& owned : components) {
        Component* component = owned.get();
        if (auto* source = dynamic_cast<LayoutSource*>(component)) m_Parts.sources.emplace_back(component, source);
        if (auto* controller = dynamic_cast<LayoutController*>(component))
            m_Parts.controllers.emplace_back(component, controller);
    }
    // False sorts first, so controllers of the rectangle itself come before those of its children,
    // otherwise in component order.
    std::ranges::stable_sort(m_Parts.controllers, {},
                             [](const auto& entry) { return entry.second->ControlsChildren(); });
    return m_Parts;
}

void RectTransform::OnEnable() {
    Layout::MarkDirty();
}

void RectTransform::OnDisable() {
    Layout::MarkDirty();
}

void RectTransform::OnParentChanged() {
    Layout::MarkDirty();
}

void RectTransform::OnChildrenChanged() {
    Layout::MarkDirty();
}

RectTransform& CanvasBehaviour::Frame() const {
    if (!m_Frame) m_Frame = RectTransform::Of(Object());
    return *m_Frame;
}

void CanvasBehaviour::OnEnable() {
    // Called for its effect: the rectangle is found on enabling, not at first use.
    Frame();
    Layout::MarkDirty();
}

void CanvasBehaviour::OnDisable() {
    Layout::MarkDirty();
}

Rect BoundsOf(const Rect& rect, const Matrix3& matrix) {
    const Vector2 center = matrix * Vector3{rect.Center(), 1};
    // Absolute values keep the axes from cancelling each other: 100 by 50 turned by 90 degrees
    // reaches 25 and 50 from the centre, so the bounds are 50 by 100.
    const Vector2 reach = (glm::abs(matrix[0]) * rect.width + glm::abs(matrix[1]) * rect.height) / 2.0F;
    return Rect::FromMinMax(center - reach, center + reach);
}

}  // namespace Kiln
