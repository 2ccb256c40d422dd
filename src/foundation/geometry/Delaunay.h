#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Kiln {
struct Bitmap;
class Mesh;
}  // namespace Kiln

namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry {

/// A Delaunay triangulation of the rectangle from (0, 0) to (width, height), which takes points one at a time.
class Delaunay {
public:
    struct Node {
        float x = 0;
        float y = 0;
        int id = 0;

        bool equal(const Node& p) const;
        std::string ToString() const;
    };
    struct Edge {
        std::array<Node, 2> nodes;

        /// In either direction.
        bool equal(const Edge& edge) const;
    };
    struct Circle {
        float x = 0;
        float y = 0;
        float radiusSq = 0;
    };
    struct Triangle {
        Triangle(const Node& p0, const Node& p1, const Node& p2);

        std::array<Node, 3> nodes;
        std::array<Edge, 3> edges;
        Circle circle;  ///< Through all three nodes.
    };

    Delaunay(float width, float height);

    /// Appends the two triangles that cover the rectangle. It removes none.
    void Clear();
    /// The points must lie inside the rectangle.
    void Insert(std::span<const Kiln::Vector2> points);
    const std::vector<Triangle>& getTriangles() const { return _triangles; }

    /// A low-polygon picture of the image: each triangle takes the colour under its centroid.
    std::shared_ptr<Kiln::Mesh> BuildMeshSolid(const Kiln::Bitmap& sourceColorImage, bool center) const;
    std::shared_ptr<Kiln::Mesh> BuildMeshLines(const Kiln::Bitmap& sourceColorImage, bool blackLines,
                                               bool center) const;

private:
    void InsertNode(const Node& node);

    float width;
    float height;
    std::vector<Triangle> _triangles;
};

}  // namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry
