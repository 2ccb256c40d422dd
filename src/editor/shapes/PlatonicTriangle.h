#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Tarvanic::Orivale::Primitives {

/// How a shape may stand on one polygon of another, in the local space of the shape that has the polygon.
struct PlatonicTriangle {
    float distance = 0;  ///< The plane is `dot(normal, p) + distance = 0`.
    Kiln::Vector3 normal;
    Kiln::Vector3 center;
    Kiln::Vector3 up;
    float polyIndex = 0;
    /// The anchors: the centre, then each corner followed by the midpoint of its edge to the next corner.
    std::vector<Kiln::Vector3> offsetVerts;
    /// The alignments: from the centre towards each corner, or towards each edge of a quadrilateral.
    std::vector<Kiln::Vector3> upVectors;
};

}  // namespace Tarvanic::Orivale::Primitives
