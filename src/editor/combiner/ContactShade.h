#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/render/Mesh.h"

/// Where atoms meet, a face of one often runs on inside the next, and only a strip of it, a pixel wide or less, shows
/// in the corner between the two. That strip looks into the neighbour, not at the room, yet a shader lights it as if
/// it were open, and it shines as a bright seam. This finds how much of each face lies inside or against the atoms
/// around it, so the shader can light what shows of it as the corner it is.
class ContactShade {
    struct Face {
        Kiln::Vector3 normal;
        float shown = 0;  ///< the weight of the samples that lie outside every other atom
        float open = 0;   ///< of those, the ones that stand clear of them
    };

public:
    /// An atom's mesh where it stands.
    struct Solid {
        const Kiln::Mesh* mesh;
        Kiln::Matrix4 matrix;
        int shape = -1;  ///< the atom's shape, whose planes are kept for all meshes of that shape; -1 for none
    };

    /// What one thread needs while it shades, kept so that shading allocates nothing once it has warmed up.
    struct Scratch;

    /// How far from an atom, as a share of its size, a face still counts as in the corner beside it.
    static constexpr float kNear = 0.05F;

    /// The first `shaded` solids are the ones to shade; the rest are the atoms that may stand against them.
    ContactShade(std::span<const Solid> solids, std::size_t shaded);

    /// Shades the first solids, as many as there are results, each into a result sized to its vertices: for each
    /// vertex, how open its face is, from 255 where what shows of the face stands clear of the other atoms down to 0
    /// where all of it lies inside them, against them or close beside them. The solids are shared out among the cores
    /// in small runs.
    void ShadeFirst(std::span<std::vector<std::uint8_t>> results) const;

private:
    using Cell = glm::ivec3;

    struct Shape {
        std::vector<Kiln::Plane> planes;  ///< none for a mesh that is not convex
        std::vector<Kiln::Vector3> corners;
    };
    struct Hull {
        std::vector<Kiln::Plane> planes;
        std::vector<Kiln::Vector3> corners;
        Kiln::Bounds bounds;
        bool convex = false;
    };

    /// One solid's part of `ShadeFirst`. Safe to call from several threads at once, each with its own scratch.
    void Shade(std::size_t index, Scratch& scratch, std::span<std::uint8_t> open) const;
    /// A mesh's planes and corners in its own space.
    const Shape& ShapeOf(const Solid& solid);
    /// How far the point, on a face facing `facing`, stands outside the nearest of the hulls, up to `reach`; below a
    /// thousandth of an atom's size where it is inside one or against it. A point where the face lies flush with one
    /// of a hull's faces, facing the same way, is not against it.
    float Clearance(const Kiln::Vector3& point, const Kiln::Vector3& facing, const Scratch& scratch, float reach,
                    float touching) const;
    /// The hulls whose reach meets the box.
    void Around(std::size_t self, const Kiln::Bounds& box, std::vector<int>& around) const;
    /// Of those, the ones that may come within `reach` of the triangle and rise in front of it, facing `normal`:
    /// a neighbour whose face only lies level with the triangle's makes no corner with it. `apartAt` holds, for each
    /// of them, the plane to try first.
    void Near(const std::array<Kiln::Vector3, 3>& corners, const Kiln::Vector3& normal, std::span<const int> around,
              std::span<std::size_t> apartAt, float reach, float touching, Scratch& scratch) const;
    Cell CellOf(const Kiln::Vector3& point) const;
    std::size_t Slot(const Cell& cell) const {
        return (static_cast<std::size_t>(cell.z) * m_Cells.y + cell.y) * m_Cells.x + cell.x;
    }

    std::span<const Solid> m_Solids;
    std::map<const Kiln::Mesh*, Shape> m_Shapes;
    std::vector<Hull> m_Hulls;
    Kiln::Bounds m_Bounds;
    float m_CellSize = 1;
    float m_Reach = 0;  ///< the furthest any shaded atom looks
    Cell m_Cells{1};
    std::vector<std::vector<int>> m_Grid;
};

struct ContactShade::Scratch {
    std::vector<int> around;
    std::vector<int> near;
    std::vector<bool> rises;  ///< for each near hull, whether it stands in front of the triangle
    std::vector<std::size_t> apartAt;
    std::vector<Face> faces;
    std::vector<int> faceOf;
};
