#include "foundation/geometry/Delaunay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Mesh.h"

namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry {
namespace {

using Triangle = Delaunay::Triangle;

Kiln::Vector2 Position(const Delaunay::Node& node) {
    return {node.x, node.y};
}

Delaunay::Circle Circumcircle(const std::array<Delaunay::Node, 3>& nodes) {
    // Measured from the first node, which keeps the squares small.
    const glm::dvec2 origin = Position(nodes[0]);
    const glm::dvec2 a = glm::dvec2(Position(nodes[1])) - origin, b = glm::dvec2(Position(nodes[2])) - origin;
    const double aa = glm::dot(a, a), bb = glm::dot(b, b);
    const glm::dvec2 center = glm::dvec2(aa * b.y - bb * a.y, bb * a.x - aa * b.x) / (2 * (a.x * b.y - a.y * b.x));
    const Kiln::Vector2 position = origin + center;
    return {position.x, position.y, static_cast<float>(glm::dot(center, center))};
}

Kiln::Color ColorUnder(const Triangle& triangle, const Kiln::Bitmap& image) {
    if (image.Empty()) return Kiln::Colors::kBlack;
    const auto& [a, b, c] = triangle.nodes;
    const Kiln::Vector2Int pixel = glm::clamp((Position(a) + Position(b) + Position(c)) / 3.f, Kiln::Vector2(0),
                                              Kiln::Vector2(image.width - 1, image.height - 1));
    const std::uint8_t* rgba = image.At(pixel.x, pixel.y);
    return Kiln::Color32{rgba[0], rgba[1], rgba[2], rgba[3]}.ToColor();
}

std::shared_ptr<Kiln::Mesh> BuildMesh(std::span<const Triangle> triangles, const Kiln::Bitmap& image, bool black,
                                      bool center, Kiln::Mesh::Topology topology) {
    const Kiln::Vector2 offset = center ? Kiln::Vector2(image.width, image.height) / 2.f : Kiln::Vector2(0);
    std::vector<Kiln::Vector3> vertices;
    std::vector<Kiln::Color> colors;
    std::vector<int> indices;
    for (const Triangle& triangle : triangles) {
        const int first = static_cast<int>(vertices.size());
        for (int k = 0; k < 3; ++k) {
            vertices.emplace_back(Position(triangle.nodes[k]) - offset, 0);
            indices.push_back(first + k);
            if (topology == Kiln::Mesh::Topology::Lines) indices.push_back(first + (k + 1) % 3);
        }
        colors.resize(vertices.size(), black ? Kiln::Colors::kBlack : ColorUnder(triangle, image));
    }
    auto mesh = std::make_shared<Kiln::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices), topology);
    return mesh;
}

}  // namespace

bool Delaunay::Node::equal(const Node& p) const {
    return std::abs(x - p.x) < 0.0001f && std::abs(y - p.y) < 0.0001f;
}

std::string Delaunay::Node::ToString() const {
    return fmt::format("x: {}, y: {}, id: {}", x, y, id);
}

bool Delaunay::Edge::equal(const Edge& edge) const {
    return (nodes[0].equal(edge.nodes[0]) && nodes[1].equal(edge.nodes[1])) ||
           (nodes[0].equal(edge.nodes[1]) && nodes[1].equal(edge.nodes[0]));
}

Delaunay::Triangle::Triangle(const Node& p0, const Node& p1, const Node& p2)
    : nodes{p0, p1, p2}, edges{Edge{{p0, p1}}, Edge{{p1, p2}}, Edge{{p2, p0}}}, circle(Circumcircle(nodes)) {}

Delaunay::Delaunay(float width, float height) : width(width), height(height) {
    Clear();
}

void Delaunay::Clear() {
    _triangles.emplace_back(Node{0, 0}, Node{width, 0}, Node{width, height});
    _triangles.emplace_back(Node{0, 0}, Node{width, height}, Node{0, height});
}

void Delaunay::Insert(std::span<const Kiln::Vector2> points) {
    Kiln::Log::Info("Delaunay: Insert Points: {}", points.size());
    for (const Kiln::Vector2& point : points) InsertNode({point.x, point.y});
    Kiln::Log::Info("Delaunay: Triangles: {}", _triangles.size());
}

void Delaunay::InsertNode(const Node& node) {
    // The triangles whose circles hold the node leave a hole, whose rim is the edges that only one of them had.
    std::vector<Edge> rim;
    std::erase_if(_triangles, [&](const Triangle& triangle) {
        const Circle& circle = triangle.circle;
        if (!(Kiln::SquaredLength(Position(node) - Kiln::Vector2(circle.x, circle.y)) < circle.radiusSq)) return false;
        for (const Edge& edge : triangle.edges) {
            if (std::erase_if(rim, [&](const Edge& other) { return other.equal(edge); }) == 0) rim.push_back(edge);
        }
        return true;
    });
    for (const Edge& edge : rim) _triangles.emplace_back(edge.nodes[0], edge.nodes[1], node);
}

std::shared_ptr<Kiln::Mesh> Delaunay::BuildMeshSolid(const Kiln::Bitmap& sourceColorImage, bool center) const {
    return BuildMesh(_triangles, sourceColorImage, false, center, Kiln::Mesh::Topology::Triangles);
}

std::shared_ptr<Kiln::Mesh> Delaunay::BuildMeshLines(const Kiln::Bitmap& sourceColorImage, bool blackLines,
                                                     bool center) const {
    return BuildMesh(_triangles, sourceColorImage, blackLines, center, Kiln::Mesh::Topology::Lines);
}

}  // namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry
