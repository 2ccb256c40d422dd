#include "editor/combiner/ContactShade.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

namespace {

using Kiln::Vector3;

/// The cosine of the steepest slope, 20 degrees, at which a face beside another still lies level with it.
constexpr float kLevel = 0.94F;

/// Where a triangle is sampled, as weights of its corners: the centre, and halfway out to each corner.
constexpr std::array<Vector3, 4> kSamples{{
    {1 / 3.0F, 1 / 3.0F, 1 / 3.0F},
    {2 / 3.0F, 1 / 6.0F, 1 / 6.0F},
    {1 / 6.0F, 2 / 3.0F, 1 / 6.0F},
    {1 / 6.0F, 1 / 6.0F, 2 / 3.0F},
}};

Kiln::Plane Moved(const Kiln::Plane& plane, const Kiln::Matrix4& matrix, const glm::mat3& normals) {
    const Vector3 point = Kiln::MultiplyPoint(matrix, -plane.normal * plane.distance);
    return Kiln::Plane::Through(point, normals * plane.normal);
}

}  // namespace

ContactShade::ContactShade(std::span<const Solid> solids, std::size_t shaded) : m_Solids(solids) {
    shaded = std::min(shaded, solids.size());
    float reach = 0;
    Kiln::Bounds around;
    std::vector<Kiln::Bounds> bounds;
    bounds.reserve(solids.size());
    for (std::size_t i = 0; i < solids.size(); ++i) {
        bounds.push_back(solids[i].mesh->LocalBounds().Transformed(solids[i].matrix));
        if (i >= shaded) continue;
        reach = std::max(reach, glm::length(bounds.back().Size()) * kNear);
        if (i == 0) around = bounds.back();
        around.Encapsulate(bounds.back());
    }
    // Only the atoms that reach the shaded ones matter; the rest are left out of the index.
    around = around.Expanded(reach);
    m_Placed.resize(solids.size());
    std::vector<Kiln::Bounds> boxes;
    for (std::size_t i = 0; i < solids.size() && shaded > 0; ++i) {
        if (!bounds[i].Intersects(around)) continue;
        const Hull* hull = solids[i].hull;
        if (!hull) {
            const auto [known, added] = m_Unnamed.try_emplace(solids[i].mesh);
            if (added) known->second = Hull::Of(*solids[i].mesh);
            hull = &known->second;
        }
        if (!hull->IsConvex()) continue;
        Placed& placed = m_Placed[i];
        placed.bounds = bounds[i].Expanded(reach);
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3{solids[i].matrix}));
        for (const Kiln::Plane& plane : hull->planes) placed.planes.push_back(Moved(plane, solids[i].matrix, normals));
        for (const Vector3& corner : hull->corners)
            placed.corners.push_back(Kiln::MultiplyPoint(solids[i].matrix, corner));
        m_Indexed.push_back(static_cast<int>(i));
        boxes.push_back(placed.bounds);
    }
    m_Index = std::make_unique<BoxIndex>(std::move(boxes));
}

ContactShade::~ContactShade() = default;

float ContactShade::Clearance(const Vector3& point, const Vector3& facing, const Scratch& scratch, float reach,
                              float touching) const {
    float nearest = reach;
    for (std::size_t k = 0; k < scratch.near.size(); ++k) {
        const Placed& hull = m_Placed[scratch.near[k]];
        if (!hull.bounds.Contains(point)) continue;
        // How far the point stands outside the hull, at least: its distance from the plane it is furthest in front of.
        float outside = -std::numeric_limits<float>::infinity();
        const Kiln::Plane* furthest = nullptr;
        for (const Kiln::Plane& plane : hull.planes) {
            const float distance = plane.SignedDistance(point);
            if (distance > outside) {
                outside = distance;
                furthest = &plane;
            }
            if (outside >= nearest) break;
        }
        // Where the point lies level with one of the hull's faces, facing nearly the same way, the two are one surface
        // or meet in a valley far too shallow to be a corner: the hull stands no higher in front of it than that face.
        if (outside > -touching && glm::dot(furthest->normal, facing) > kLevel) continue;
        if (outside < touching) return outside;  // inside or against it
        if (scratch.rises[k]) nearest = std::min(nearest, outside);
    }
    return nearest;
}
void ContactShade::Near(const std::array<Vector3, 3>& corners, const Vector3& normal, std::span<const int> around,
                        std::span<std::size_t> apartAt, float reach, float touching, Scratch& scratch) const {
    scratch.near.clear();
    scratch.rises.clear();
    const Kiln::Bounds box = Kiln::Bounds::Around(corners);
    const auto apart = [&](const Kiln::Plane& plane) {
        return plane.SignedDistance(corners[0]) >= reach && plane.SignedDistance(corners[1]) >= reach &&
               plane.SignedDistance(corners[2]) >= reach;
    };
    const float level = glm::dot(normal, corners[0]);
    for (std::size_t k = 0; k < around.size(); ++k) {
        const Placed& hull = m_Placed[around[k]];
        if (!box.Intersects(hull.bounds)) continue;
        // A hull is convex, so a plane with the whole triangle well in front of it keeps them apart. The plane that
        // kept the last triangle apart mostly keeps the next one apart too.
        const std::vector<Kiln::Plane>& planes = hull.planes;
        if (apart(planes[apartAt[k]])) continue;
        const auto found = std::ranges::find_if(planes, apart);
        if (found != planes.end()) {
            apartAt[k] = static_cast<std::size_t>(found - planes.begin());
            continue;
        }
        scratch.near.push_back(around[k]);
        scratch.rises.push_back(std::ranges::any_of(
            hull.corners, [&](const Vector3& corner) { return glm::dot(normal, corner) - level > touching; }));
    }
}

void ContactShade::Shade(std::size_t index, Scratch& scratch, std::span<std::uint8_t> open) const {
    const Solid& solid = m_Solids[index];
    const auto& vertices = solid.mesh->Vertices();
    const auto& normals = solid.mesh->Normals();
    const auto& indices = solid.mesh->Triangles();
    const Kiln::Bounds bounds = solid.mesh->LocalBounds().Transformed(solid.matrix);
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3{solid.matrix}));
    const float size = glm::length(bounds.Size());
    const float reach = size * kNear;
    const float touching = size * 1e-3F;
    m_Index->Meeting(bounds.Expanded(reach), scratch.found);
    scratch.around.clear();
    for (const int k : scratch.found) {
        if (static_cast<std::size_t>(m_Indexed[k]) != index) scratch.around.push_back(m_Indexed[k]);
    }
    if (scratch.around.empty()) {
        std::ranges::fill(open, std::uint8_t{255});
        return;
    }
    // A face is the triangles of one normal. It is open as soon as one point of it stands clear; until then each of
    // its vertices keeps how far it stands from the nearest atom in front of it.
    scratch.faceNormals.clear();
    scratch.faceOpen.clear();
    scratch.apartAt.assign(scratch.around.size(), 0);
    scratch.faceOf.assign(vertices.size(), -1);
    scratch.clearance.assign(vertices.size(), reach);
    int face = -1;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // A face's triangles mostly come one after another.
        const Vector3 normal = normals.empty() ? Vector3{} : normals[indices[i]];
        const auto same = [&](const Vector3& other) { return glm::dot(other, normal) > 0.9999F; };
        if (face < 0 || !same(scratch.faceNormals[face])) {
            face = static_cast<int>(std::ranges::find_if(scratch.faceNormals, same) - scratch.faceNormals.begin());
            if (face == std::ssize(scratch.faceNormals)) {
                scratch.faceNormals.push_back(normal);
                scratch.faceOpen.push_back(false);
            }
        }
        for (int k = 0; k < 3; ++k) scratch.faceOf[indices[i + k]] = face;
        if (scratch.faceOpen[face]) continue;
        const std::array corners{Kiln::MultiplyPoint(solid.matrix, vertices[indices[i]]),
                                 Kiln::MultiplyPoint(solid.matrix, vertices[indices[i + 1]]),
                                 Kiln::MultiplyPoint(solid.matrix, vertices[indices[i + 2]])};
        const Vector3 facing = Kiln::Normalized(turn * normal);
        Near(corners, facing, scratch.around, scratch.apartAt, reach, touching, scratch);
        if (scratch.near.empty()) {
            scratch.faceOpen[face] = true;
            continue;
        }
        // Each corner is tried a little inside the triangle, where it belongs to this face alone.
        const Vector3 centre = (corners[0] + corners[1] + corners[2]) / 3.0F;
        bool clear = false;
        for (int k = 0; k < 3; ++k) {
            const float c = Clearance(glm::mix(corners[k], centre, 0.02F), facing, scratch, reach, touching);
            float& kept = scratch.clearance[indices[i + k]];
            kept = std::min(kept, c);
            clear = clear || c >= reach;
        }
        for (std::size_t s = 0; s < kSamples.size() && !clear; ++s) {
            const Vector3& w = kSamples[s];
            clear = Clearance(corners[0] * w.x + corners[1] * w.y + corners[2] * w.z, facing, scratch, reach,
                              touching) >= reach;
        }
        if (clear) scratch.faceOpen[face] = true;
    }
    for (std::size_t v = 0; v < open.size(); ++v) {
        const int f = v < scratch.faceOf.size() ? scratch.faceOf[v] : -1;
        if (f < 0 || scratch.faceOpen[f]) {
            open[v] = 255;
            continue;
        }
        const float t = std::clamp(scratch.clearance[v] / reach, 0.0F, 1.0F);
        open[v] = static_cast<std::uint8_t>(std::lround(t * t * (3 - 2 * t) * 255));
    }
}
void ContactShade::ShadeFirst(std::span<std::vector<std::uint8_t>> results) const {
    constexpr std::size_t kRun = 16;
    if (results.empty()) return;
    const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, (results.size() + kRun - 1) / kRun);
    // Each worker's scratch is sized here, so that the workers allocate nothing of their own.
    std::size_t vertices = 0;
    for (const std::vector<std::uint8_t>& result : results) vertices = std::max(vertices, result.size());
    std::vector<Scratch> scratches(workers);
    for (Scratch& scratch : scratches) {
        scratch.found.reserve(m_Indexed.size());
        scratch.around.reserve(m_Indexed.size());
        scratch.near.reserve(m_Indexed.size());
        scratch.rises.reserve(m_Indexed.size());
        scratch.apartAt.reserve(m_Indexed.size());
        scratch.faceNormals.reserve(vertices);
        scratch.faceOpen.reserve(vertices);
        scratch.faceOf.reserve(vertices);
        scratch.clearance.reserve(vertices);
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&](Scratch& scratch) {
        for (std::size_t first = next.fetch_add(kRun); first < results.size(); first = next.fetch_add(kRun)) {
            for (std::size_t i = first; i < std::min(first + kRun, results.size()); ++i) Shade(i, scratch, results[i]);
        }
    };
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work, std::ref(scratches[i]));
    work(scratches[0]);
}
