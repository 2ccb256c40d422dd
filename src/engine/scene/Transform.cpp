#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Redraw.h"
#include "engine/scene/World.h"

namespace Kiln {
namespace {

/// Divides by a scale, where an axis that has collapsed to zero stays zero.
Vector3 Unscale(const Vector3& value, const Vector3& scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

/// Returns whether that changed the field.
template <class T>
bool Assign(T& field, const T& value) {
    return std::exchange(field, value) != value;
}

}  // namespace

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == m_Parent || m_Object.m_Dying) return;
    if (parent && !parent->IsAlive()) throw std::logic_error("Transform: SetParent: The parent is destroyed");
    // A leaf is nobody's ancestor, which spares a growing chain the walk to its root.
    if (parent == this || (parent && !m_Children.empty() && parent->IsWithin(*this))) {
        throw std::logic_error("Transform: SetParent: The parent lies within this transform");
    }

    Transform* const former = m_Parent;
    if (keep == Keep::WorldPose) {
        const Vector3 position = Position();
        const Quaternion rotation = Rotation();
        const Vector3 scale = WorldScale();
        Relink(parent);
        SetPosition(position);
        SetRotation(rotation);
        m_LocalScale = parent ? Unscale(scale, parent->WorldScale()) : scale;
    } else {
        Relink(parent);
    }
    Invalidate();

    World::Get().RefreshActivity(m_Object);
    m_Object.Notify(&Component::OnParentChanged);
    if (former) former->m_Object.Notify(&Component::OnChildrenChanged);
    if (parent) parent->m_Object.Notify(&Component::OnChildrenChanged);
}

void Transform::Relink(Transform* parent) {
    RequestRepaint();  // the canvases' tree
    if (m_Parent) m_Parent->m_Children.erase(m_Parent->m_Children.begin() + SiblingIndex());
    m_Parent = parent;
    if (m_Parent) m_Parent->m_Children.push_back(this);
}

Transform* Transform::Find(std::string_view path) const {
    for (const Transform* parent = this;;) {
        const std::size_t slash = path.find('/');
        const auto child =
            std::ranges::find(parent->m_Children, path.substr(0, slash),
                              [](const Transform* next) -> std::string_view { return next->m_Object.Name(); });
        if (child == parent->m_Children.end()) return nullptr;
        if (slash == std::string_view::npos) return *child;
        parent = *child;
        path.remove_prefix(slash + 1);
    }
}

Transform& Transform::Root() {
    Transform* root = this;
    while (root->m_Parent) root = root->m_Parent;
    return *root;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    for (const Transform* next = this; next; next = next->m_Parent) {
        if (next == &ancestor) return true;
    }
    return false;
}

int Transform::SiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& siblings = m_Parent->m_Children;
    if (siblings.back() == this) return m_Parent->ChildCount() - 1;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, m_Parent->ChildCount() - 1);
    if (from == to) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, this);
    RequestRepaint();
    if (m_Object.IsInPicture()) RequestRedraw();
    m_Parent->m_Object.Notify(&Component::OnChildrenChanged);
}

void Transform::SetAsLastSibling() {
    if (m_Parent) SetSiblingIndex(m_Parent->ChildCount() - 1);
}

void Transform::SetLocalPosition(const Vector3& position) {
    if (Assign(m_LocalPosition, position)) Invalidate();
}

// The canvases turn and scale their rectangles by the local values, which they read without refreshing the transform.
void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (!Assign(m_LocalRotation, glm::normalize(rotation))) return;
    RequestRepaint();
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (!Assign(m_LocalScale, scale)) return;
    RequestRepaint();
    Invalidate();
}

Quaternion Transform::Rotation() const {
    if (m_Stale) Refresh();
    return m_Rotation;
}

Vector3 Transform::WorldScale() const {
    if (!m_Parent) return m_LocalScale;
    const Matrix4& m = LocalToWorld();
    const glm::mat3 axes = glm::mat3_cast(m_Rotation);
    const Vector3 scale{glm::dot(axes[0], Vector3{m[0]}), glm::dot(axes[1], Vector3{m[1]}),
                        glm::dot(axes[2], Vector3{m[2]})};
    // Rounding must not pass for an uneven scale: a child that made up for it would shear, more at every level.
    const Vector3 even{(scale.x + scale.y + scale.z) / 3};
    const bool isEven =
        m_LocalScale == Vector3{m_LocalScale.x} && glm::distance(scale, even) <= 0.01F * std::abs(even.x);
    return isEven ? even : scale;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    RotateWorld(turn);
}

Matrix4 Transform::WorldToLocal() const {
    const Matrix4& m = LocalToWorld();
    // A collapsed space has no inverse; every point maps to its origin.
    return std::isnormal(glm::determinant(glm::mat3{m})) ? glm::affineInverse(m) : Compose({}, {}, Vector3{0});
}

// A move asks for the cameras' picture only where it shows. A transform that is stale already has asked for it when it
// became stale, for itself and everything below it, and nothing that draws has read it since.
void Transform::Invalidate() {
    if (m_Stale) {
        if (m_Object.IsInPicture()) RequestRedraw();
        return;
    }
    bool shows = false;
    Walk([&shows](Transform& next) {
        if (std::exchange(next.m_Stale, true)) return false;
        shows = shows || next.m_Object.IsInPicture();
        next.m_Object.Notify(&Component::OnTransformChanged);
        return true;
    });
    if (shows) RequestRedraw();
}

void Transform::Refresh() const {
    std::vector<const Transform*> staleAncestors;
    for (const Transform* next = m_Parent; next && next->m_Stale; next = next->m_Parent) staleAncestors.push_back(next);
    for (; !staleAncestors.empty(); staleAncestors.pop_back()) staleAncestors.back()->RefreshFromParent();
    RefreshFromParent();
}

void Transform::RefreshFromParent() const {
    m_LocalToWorld = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_Rotation = m_LocalRotation;
    if (m_Parent) {
        m_LocalToWorld = m_Parent->m_LocalToWorld * m_LocalToWorld;
        m_Rotation = glm::normalize(m_Parent->m_Rotation * m_Rotation);
    }
    m_Stale = false;
}

}  // namespace Kiln
