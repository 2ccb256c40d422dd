#pragma once

#include <vector>

#include "engine/core/Ray.h"

namespace Kiln {
class Mesh;
}

namespace Tarvanic::Orivale::Primitives {

/// A convex mesh as the planes that bound it, facing out, and its corners, in its own space. A mesh that is not
/// convex, such as a frame, has corners but no planes.
struct ShapeHull {
    std::vector<Kiln::Plane> planes;
    std::vector<Kiln::Vector3> corners;

    bool IsConvex() const { return !planes.empty(); }

    static ShapeHull Of(const Kiln::Mesh& mesh);
};

}  // namespace Tarvanic::Orivale::Primitives
