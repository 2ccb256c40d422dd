/*
 * Finds the nearest triangle that a ray hits, in two passes over a flat list of colliders. Raycast
 * refreshes the boxes marked as moved, keeps the colliders whose box the ray enters, sorts them by
 * where it enters and tests their triangles in that order, each hit shortening the reach for the
 * rest. Add and Remove keep the m_Slot of a listed collider equal to its index, which MarkMoved
 * depends on.
 */
#include "engine/physics/ColliderSet.h"

#include <algorithm>

#include "engine/core/Static.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

namespace Kiln {
namespace {

/// Boxes and triangles are taken to be this much larger, so that no ray slips through an edge by rounding.
constexpr float kSlack = 1e-5F;

Static<ColliderSet> s_Colliders;

/// The slab test, with what depends on the ray alone worked out once.
class BoxProbe {
public:
    explicit BoxProbe(const Ray& ray) : m_Origin(ray.origin) {
        // A huge factor stands in for infinity, which would give NaN on a slab's very edge.
        for (int axis = 0; axis < 3; ++axis) m_Inverse[axis] = Clamp(1 / ray.direction[axis], -1e30F, 1e30F);
    }

    /// How far along the ray it enters the box; 0 from inside.
    std::optional<float> Enter(const Bounds& box) const {
        // Entry and exit along each axis, in lengths of the direction; the ray is inside from the
        // latest entry to the earliest exit. From x 0 with direction x 1, a box from 2 to 3 gives
        // 2 and 3. A box behind the ray is left below 0, and since the entry is at least 0, it is
        // missed.
        const Vector3 a = (box.min - m_Origin) * m_Inverse;
        const Vector3 b = (box.max - m_Origin) * m_Inverse;
        const float enter =
            std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::max(std::min(a.z, b.z), 0.0F));
        const float leave = std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::max(a.z, b.z));
        return enter <= leave ? std::optional{enter} : std::nullopt;
    }

private:
    Vector3 m_Origin;
    Vector3 m_Inverse;
};

Bounds Padded(const Bounds& box) {
    // The 1 gives thickness even to a flat box at the origin. An axis from 0 to 9 grows by (0 + 9
    // + 1) * 1e-5 = 0.0001 at each end.
    const Vector3 slack = (glm::abs(box.min) + glm::abs(box.max) + 1.0F) * kSlack;
    return {box.min - slack, box.max + slack};
}

/// Möller and Trumbore's test, for front faces only. The distance is in lengths of `direction`.
std::optional<float> HitTriangle(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                                 const Vector3& c) {
    const Vector3 p = glm::cross(direction, c - a);
    const float determinant = glm::dot(b - a, p);
    // Positive only where the ray runs against the normal of a, b, c. The negated form refuses NaN
    // along with back faces and triangles seen edge-on.
    if (!(determinant > 0)) return std::nullopt;

    const Vector3 q = glm::cross(origin - a, b - a);
    const float u = glm::dot(origin - a, p) / determinant;
    const float v = glm::dot(direction, q) / determinant;
    const float distance = glm::dot(c - a, q) / determinant;
    return u >= -kSlack && v >= -kSlack && u + v <= 1 + kSlack && distance >= 0 ? std::optional{distance}
                                                                                : std::nullopt;
}

std::optional<RaycastHit> HitCollider(const Ray& ray, MeshCollider& collider, float maxDistance) {
    // The direction keeps its scale in the mesh's space, so distances there are world distances.
    const Matrix4 toLocal = collider.Transform().WorldToLocal();
    const Vector3 origin = MultiplyPoint(toLocal, ray.origin);
    const Vector3 direction = MultiplyVector(toLocal, ray.direction);
    const auto& vertices = collider.SharedMesh()->Vertices();
    const auto& corners = collider.SharedMesh()->Triangles();

    std::optional<RaycastHit> nearest;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vector3& a = vertices[corners[i]];
        const Vector3& b = vertices[corners[i + 1]];
        const Vector3& c = vertices[corners[i + 2]];
        const std::optional<float> distance = HitTriangle(origin, direction, a, b, c);
        if (!distance || *distance >= maxDistance) continue;

        maxDistance = *distance;
        // Normals need the inverse transpose of local-to-world, which is the transposed
        // world-to-local; uneven scaling would tilt them otherwise.
        const Vector3 normal = glm::normalize(MultiplyVector(glm::transpose(toLocal), glm::cross(b - a, c - a)));
        nearest = {collider.Object(), collider, ray.PointAt(*distance), normal, *distance, static_cast<int>(i / 3)};
    }
    return nearest;
}

}  // namespace

ColliderSet& ColliderSet::Get() {
    return *s_Colliders;
}

void ColliderSet::Add(MeshCollider& collider) {
    collider.m_Slot = m_Entries.size();
    m_Entries.push_back({&collider});
}

void ColliderSet::Remove(const MeshCollider& collider) {
    // The last entry fills the gap: taking slot 1 of 4 puts the entry of slot 3 there. Its m_Slot
    // has to change before the pop. If the collider is itself the last, both writes change
    // nothing.
    m_Entries.back().collider->m_Slot = collider.m_Slot;
    m_Entries[collider.m_Slot] = m_Entries.back();
    m_Entries.pop_back();
}

void ColliderSet::MarkMoved(const MeshCollider& collider) {
    m_Entries[collider.m_Slot].moved = true;
}

std::optional<RaycastHit> ColliderSet::Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    struct Candidate {
        float enter;
        MeshCollider* collider;
    };
    std::vector<Candidate> candidates;
    const BoxProbe probe{ray};
    for (Entry& entry : m_Entries) {
        // However often a collider moved since the last ray, its box is worked out once. A new
        // entry starts as moved, so it gets its first bounds here too.
        if (entry.moved) entry = {entry.collider, Padded(entry.collider->WorldBounds()), false};
        const std::optional<float> enter = probe.Enter(entry.bounds);
        // HitCollider dereferences the mesh, so a collider without one has to be dropped here.
        if (enter && entry.collider->SharedMesh() && (layers & Layers::Mask(entry.collider->Object().Layer()))) {
            candidates.push_back({*enter, entry.collider});
        }
    }
    std::ranges::sort(candidates, {}, &Candidate::enter);

    std::optional<RaycastHit> nearest;
    for (const Candidate& candidate : candidates) {
        // No triangle is met before the ray enters its box, so once a box starts beyond the
        // nearest hit, those sorted after it do too.
        if (candidate.enter > maxDistance) break;
        if (const auto hit = HitCollider(ray, *candidate.collider, maxDistance)) {
            nearest = hit;
            maxDistance = hit->distance;
        }
    }
    return nearest;
}

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    return ColliderSet::Get().Raycast(ray, layers, maxDistance);
}

}  // namespace Kiln
