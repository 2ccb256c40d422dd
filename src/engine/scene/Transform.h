#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Kiln {

class SceneObject;

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the tree. World values are cached, and nothing here recurses.
class Transform : public Referable {
public:
    SceneObject& Object() const { return m_Object; }

    Transform* Parent() const { return m_Parent; }
    /// Becomes the last child of `parent`, or a root. Nothing happens when it is the parent already.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// Copy the list before re-parenting children or destroying them at once in a loop over it.
    const std::vector<Transform*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform& Child(int index) const { return *m_Children.at(static_cast<std::size_t>(index)); }
    /// Follows a path of child names, such as "Header/Title".
    Transform* Find(std::string_view path) const;
    Transform& Root();
    /// True for itself too.
    bool IsWithin(const Transform& ancestor) const;
    /// 0 for a root.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Visits this transform and its descendants, parents first and children in order. A visitor that returns false
    /// prunes the walk below that transform. It must not change the tree.
    template <class Visitor>
    void Walk(Visitor&& visit);

    const Vector3& LocalPosition() const { return m_LocalPosition; }
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    const Vector3& LocalScale() const { return m_LocalScale; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    /// Exact unless a rotated object lies below a non-uniform scale.
    Vector3 WorldScale() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    void LookAt(const Vector3& target, const Vector3& up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    /// Moves along its own axes.
    void TranslateLocal(const Vector3& offset) { SetPosition(Position() + TransformDirection(offset)); }
    /// Turns about its own axes.
    void RotateLocal(const Quaternion& turn) { SetLocalRotation(m_LocalRotation * turn); }
    /// Turns about the world's axes.
    void RotateWorld(const Quaternion& turn) { SetRotation(turn * Rotation()); }
    /// Swings around a line in the world.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    const Matrix4& LocalToWorld() const {
        if (m_Stale) Refresh();
        return m_LocalToWorld;
    }
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vector3 InverseTransformPoint(const Vector3& point) const { return MultiplyPoint(WorldToLocal(), point); }
    /// Directions are rotated, not scaled.
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const { return glm::conjugate(Rotation()) * direction; }

private:
    friend class SceneObject;
    friend class World;

    explicit Transform(SceneObject& object) : m_Object(object) {}

    void Invalidate();
    void Refresh() const;
    void RefreshFromParent() const;
    /// Only moves it between child lists.
    void Relink(Transform* parent);

    SceneObject& m_Object;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale{1};

    mutable Matrix4 m_LocalToWorld;
    mutable Quaternion m_Rotation;
    mutable bool m_Stale = true;  // every descendant of a stale transform is stale
};

template <class Visitor>
void Transform::Walk(Visitor&& visit) {
    std::vector<Transform*> pending;
    for (Transform* next = this;; next = pending.back(), pending.pop_back()) {
        bool descend = true;
        if constexpr (std::is_void_v<decltype(visit(*next))>) {
            visit(*next);
        } else {
            descend = visit(*next);
        }
        if (descend) {
            for (auto child = next->m_Children.rbegin(); child != next->m_Children.rend(); ++child) {
                pending.push_back(*child);
            }
        }
        if (pending.empty()) return;
    }
}

}  // namespace Kiln
