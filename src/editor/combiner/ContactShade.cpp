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
    if (solids.empty()) return;
    shaded = std::min(shaded, solids.size());
    float sizes = 0;
    std::vector<Kiln::Bounds> bounds;
    bounds.reserve(solids.size());
    for (std::size_t i = 0; i < solids.size(); ++i) {
        bounds.push_back(solids[i].mesh->LocalBounds().Transformed(solids[i].matrix));
        if (i < shaded) sizes += glm::length(bounds.back().Size());
        if (i < shaded) m_Reach = std::max(m_Reach, glm::length(bounds.back().Size()) * kNear);
        if (i == 0) m_Bounds = bounds.back();
        if (i < shaded) m_Bounds.Encapsulate(bounds.back());
    }
    const float meanSize = sizes / static_cast<float>(std::max<std::size_t>(shaded, 1));
    // Only the atoms that reach the shaded ones matter; the rest keep an empty hull.
    const Kiln::Bounds reach = m_Bounds.Expanded(m_Reach);
    m_Hulls.resize(solids.size());
    for (std::size_t i = 0; i < solids.size(); ++i) {
        const Kiln::Bounds& box = bounds[i];
        if (!box.Intersects(reach)) continue;
        Hull& hull = m_Hulls[i];
        hull.bounds = box.Expanded(m_Reach);
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3{solids[i].matrix}));
        const Shape& shape = ShapeOf(solids[i]);
        if (shape.planes.empty()) continue;
        for (const Kiln::Plane& plane : shape.planes) hull.planes.push_back(Moved(plane, solids[i].matrix, normals));
        for (const Vector3& corner : shape.corners)
            hull.corners.push_back(Kiln::MultiplyPoint(solids[i].matrix, corner));
        hull.convex = true;
    }
    m_CellSize = std::max(meanSize, 1e-4F);
    m_Cells = glm::max(Cell{glm::floor(m_Bounds.Size() / m_CellSize)} + 1, Cell{1});
    m_Grid.resize(static_cast<std::size_t>(m_Cells.x) * m_Cells.y * m_Cells.z);
    for (int index = 0; index < std::ssize(m_Hulls); ++index) {
        const Hull& hull = m_Hulls[index];
        if (!hull.convex) continue;
        const Cell low = CellOf(hull.bounds.min);
        const Cell high = CellOf(hull.bounds.max);
        for (int z = low.z; z <= high.z; ++z)
            for (int y = low.y; y <= high.y; ++y)
                for (int x = low.x; x <= high.x; ++x) m_Grid[Slot({x, y, z})].push_back(index);
    }
}

const ContactShade::Shape& ContactShade::ShapeOf(const Solid& solid) {
    // A shape's planes never change, so they are found once for the program; an unnamed mesh's once per shade.
    static std::map<int, Shape> s_Shapes;
    Shape* found = nullptr;
    if (solid.shape >= 0) {
        const auto known = s_Shapes.find(solid.shape);
        if (known != s_Shapes.end()) return known->second;
        found = &s_Shapes[solid.shape];
    } else {
        const auto known = m_Shapes.find(solid.mesh);
        if (known != m_Shapes.end()) return known->second;
        found = &m_Shapes[solid.mesh];
    }
    Shape& shape = *found;
    const Kiln::Mesh& mesh = *solid.mesh;
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Triangles();
    const float tolerance = glm::length(mesh.LocalBounds().Size()) * 1e-4F;
    const Vector3 centre = mesh.LocalBounds().Center();
    for (const Vector3& v : vertices) {
        const bool known =
            std::ranges::any_of(shape.corners, [&](const Vector3& c) { return glm::distance(c, v) < tolerance; });
        if (!known) shape.corners.push_back(v);
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = vertices[indices[i]];
        const Vector3 normal = glm::cross(vertices[indices[i + 2]] - a, vertices[indices[i + 1]] - a);
        if (glm::length(normal) < 1e-12F) continue;
        Kiln::Plane plane = Kiln::Plane::Through(a, normal);
        if (plane.SignedDistance(centre) > 0) plane = Kiln::Plane::Through(a, -normal);
        // The mesh is convex only if every corner lies behind every face.
        const bool supporting =
            std::ranges::all_of(shape.corners, [&](const Vector3& v) { return plane.SignedDistance(v) <= tolerance; });
        if (!supporting) {
            shape.planes.clear();
            return shape;
        }
        const bool seen = std::ranges::any_of(shape.planes, [&](const Kiln::Plane& other) {
            return glm::dot(other.normal, plane.normal) > 0.9999F &&
                   std::abs(other.distance - plane.distance) < tolerance;
        });
        if (!seen) shape.planes.push_back(plane);
    }
    return shape;
}

ContactShade::Cell ContactShade::CellOf(const Vector3& point) const {
    return glm::clamp(Cell{glm::floor((point - m_Bounds.min) / m_CellSize)}, Cell{0}, m_Cells - 1);
}

float ContactShade::Clearance(const Vector3& point, const Vector3& facing, const Scratch& scratch, float reach,
                              float touching) const {
    float nearest = reach;
    for (std::size_t k = 0; k < scratch.near.size(); ++k) {
        const Hull& hull = m_Hulls[scratch.near[k]];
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
        // A face that lies flush with one of the hull's, facing the same way, is one surface with it and shows.
        if (std::abs(outside) < touching && glm::dot(furthest->normal, facing) > 0.999F) continue;
        if (outside < touching) return outside;  // inside or against it
        if (scratch.rises[k]) nearest = std::min(nearest, outside);
    }
    return nearest;
}

void ContactShade::Around(std::size_t self, const Kiln::Bounds& box, std::vector<int>& around) const {
    around.clear();
    const Cell low = CellOf(box.min);
    const Cell high = CellOf(box.max);
    for (int z = low.z; z <= high.z; ++z) {
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                for (const int index : m_Grid[Slot({x, y, z})]) {
                    if (static_cast<std::size_t>(index) != self && box.Intersects(m_Hulls[index].bounds)) {
                        around.push_back(index);
                    }
                }
            }
        }
    }
    std::ranges::sort(around);
    around.erase(std::ranges::unique(around).begin(), around.end());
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
        const Hull& hull = m_Hulls[around[k]];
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
    Around(index, bounds.Expanded(reach), scratch.around);
    if (scratch.around.empty()) {
        std::ranges::fill(open, std::uint8_t{255});
        return;
    }
    // A face is the triangles of one normal; its share is weighed over all of them by area.
    std::vector<Face>& faces = scratch.faces;
    faces.clear();
    scratch.apartAt.assign(scratch.around.size(), 0);
    scratch.faceOf.assign(vertices.size(), -1);
    int face = -1;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // A face's triangles mostly come one after another.
        const Vector3 normal = normals.empty() ? Vector3{} : normals[indices[i]];
        const auto same = [&](const Face& f) { return glm::dot(f.normal, normal) > 0.9999F; };
        if (face < 0 || !same(faces[face])) {
            face = static_cast<int>(std::ranges::find_if(faces, same) - faces.begin());
            if (face == std::ssize(faces)) faces.push_back({normal});
        }
        const std::array corners{Kiln::MultiplyPoint(solid.matrix, vertices[indices[i]]),
                                 Kiln::MultiplyPoint(solid.matrix, vertices[indices[i + 1]]),
                                 Kiln::MultiplyPoint(solid.matrix, vertices[indices[i + 2]])};
        const float area = glm::length(glm::cross(corners[1] - corners[0], corners[2] - corners[0])) + 1e-20F;
        const Vector3 facing = Kiln::Normalized(turn * normal);
        Near(corners, facing, scratch.around, scratch.apartAt, reach, touching, scratch);
        if (scratch.near.empty()) {
            faces[face].shown += area;
            faces[face].open += area;
        } else {
            const float weight = area / kSamples.size();
            for (const Vector3& weights : kSamples) {
                const float clearance =
                    Clearance(corners[0] * weights.x + corners[1] * weights.y + corners[2] * weights.z, facing, scratch,
                              reach, touching);
                if (clearance < touching) continue;
                faces[face].shown += weight;
                if (clearance >= reach) faces[face].open += weight;
            }
        }
        for (int k = 0; k < 3; ++k) scratch.faceOf[indices[i + k]] = face;
    }
    for (std::size_t v = 0; v < open.size(); ++v) {
        const int f = v < scratch.faceOf.size() ? scratch.faceOf[v] : -1;
        const float share = f < 0 ? 1 : faces[f].shown > 0 ? faces[f].open / faces[f].shown : 0;
        open[v] = static_cast<std::uint8_t>(std::lround(share * 255));
    }
}

void ContactShade::ShadeFirst(std::span<std::vector<std::uint8_t>> results) const {
    constexpr std::size_t kRun = 16;
    const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, (results.size() + kRun - 1) / kRun);
    // Each worker's scratch is sized here, so that the workers allocate nothing of their own.
    std::size_t vertices = 0;
    for (const std::vector<std::uint8_t>& result : results) vertices = std::max(vertices, result.size());
    std::vector<Scratch> scratches(workers);
    for (Scratch& scratch : scratches) {
        scratch.around.reserve(m_Hulls.size());
        scratch.near.reserve(m_Hulls.size());
        scratch.rises.reserve(m_Hulls.size());
        scratch.apartAt.reserve(m_Hulls.size());
        scratch.faces.reserve(vertices);
        scratch.faceOf.reserve(vertices);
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
