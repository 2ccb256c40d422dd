#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "editor/combiner/BoxIndex.h"
#include "editor/shapes/ShapeHull.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/render/Mesh.h"

/// Where atoms meet, a face of one often runs on inside the next, and only a strip of it, a pixel wide or less, shows
/// in the corner between the two. That strip looks into the neighbour, not at the room, yet a shader lights it as if
/// it were open, and it shines as a bright seam. This finds, for each vertex, how far it stands clear of the atoms
/// around it, so the shader can light such a strip as the crevice it is. A face that stands clear anywhere is open
/// everywhere: only faces that lie wholly inside, against or close beside other atoms are shaded at all.
class ContactShade {
public:
    using Hull = Tarvanic::Orivale::Primitives::ShapeHull;

    /// An atom's mesh where it stands.
    struct Solid {
        const Kiln::Mesh* mesh;
        Kiln::Matrix4 matrix;
        const Hull* hull = nullptr;  ///< the planes of the atom's shape; found from the mesh where there is none
    };

    /// What one thread needs while it shades, kept so that shading allocates nothing once it has warmed up.
    struct Scratch;

    /// How far from an atom, as a share of its size, a face still counts as in the corner beside it.
    static constexpr float kNear = 0.05F;

    /// The first `shaded` solids are the ones to shade; the rest are the atoms that may stand against them.
    ContactShade(std::span<const Solid> solids, std::size_t shaded);
    ~ContactShade();

    /// Shades the first solids, as many as there are results, each into a result sized to its vertices: 255 for each
    /// vertex of a face that stands clear of the other atoms somewhere, and for the rest, from 255 at the distance
    /// `kNear` from the nearest atom that rises in front of the face down to 0 inside or against one. The solids are
    /// shared out among the cores in small runs.
    void ShadeFirst(std::span<std::vector<std::uint8_t>> results) const;

private:
    struct Placed {
        std::vector<Kiln::Plane> planes;
        std::vector<Kiln::Vector3> corners;
        Kiln::Bounds bounds;
    };

    /// One solid's part of `ShadeFirst`. Safe to call from several threads at once, each with its own scratch.
    void Shade(std::size_t index, Scratch& scratch, std::span<std::uint8_t> open) const;
    /// How far the point, on a face facing `facing`, stands outside the nearest of the near hulls, up to `reach`;
    /// below `touching` where it is inside one or against it. A point that lies level with one of a hull's faces,
    /// facing within 20 degrees of the same way, is neither against that hull nor in a corner with it.
    float Clearance(const Kiln::Vector3& point, const Kiln::Vector3& facing, const Scratch& scratch, float reach,
                    float touching) const;
    /// Of the hulls around, the ones that may come within `reach` of the triangle and whether each rises in front of
    /// it, facing `normal`: a neighbour whose face only lies level with the triangle's makes no corner with it.
    /// `apartAt` holds, for each of them, the plane to try first.
    void Near(const std::array<Kiln::Vector3, 3>& corners, const Kiln::Vector3& normal, std::span<const int> around,
              std::span<std::size_t> apartAt, float reach, float touching, Scratch& scratch) const;

    std::span<const Solid> m_Solids;
    std::map<const Kiln::Mesh*, Hull> m_Unnamed;  ///< the hulls of meshes that came without one
    std::vector<Placed> m_Placed;                 ///< by solid; only those of convex atoms near the shaded ones
    std::vector<int> m_Indexed;                   ///< the solids whose hulls the index holds, by its positions
    std::unique_ptr<BoxIndex> m_Index;
};

struct ContactShade::Scratch {
    std::vector<int> found;
    std::vector<int> around;
    std::vector<int> near;
    std::vector<bool> rises;  ///< for each near hull, whether it stands in front of the triangle
    std::vector<std::size_t> apartAt;
    std::vector<bool> faceOpen;
    std::vector<Kiln::Vector3> faceNormals;
    std::vector<int> faceOf;
    std::vector<float> clearance;  ///< by vertex
};
