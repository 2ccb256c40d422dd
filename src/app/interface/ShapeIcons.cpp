#include "app/interface/ShapeIcons.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "editor/shapes/PlatonicDatabase.h"
#include "editor/shapes/PlatonicSolid.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Bounds.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Orivale::App {
namespace {

using namespace Kiln;
using namespace Tarvanic::Orivale::Primitives;

/// Mip-mapping smooths the edges, since an icon is shown at about half this size or less.
constexpr int kSize = 192;

/// Stands a mesh, whose up is +z, in front of the viewer, turned so that several of its sides show.
Vector3 ToView(Vector3 point) {
    static const Quaternion kTurn = glm::angleAxis(glm::radians(-24.0F), Vector3{1, 0, 0}) *
                                    glm::angleAxis(glm::radians(-32.0F), Vector3{0, 1, 0}) *
                                    glm::angleAxis(glm::radians(-90.0F), Vector3{1, 0, 0});
    return kTurn * point;
}

/// The mesh's vertices in pixels, with z as the depth.
std::vector<Vector3> Project(const Mesh& mesh, float fill) {
    std::vector<Vector3> points(mesh.Vertices().size());
    std::ranges::transform(mesh.Vertices(), points.begin(), ToView);
    Vector3 low = points.front();
    Vector3 high = low;
    for (const Vector3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const float scale = 0.94F * fill * kSize / std::max(high.x - low.x, high.y - low.y);
    for (Vector3& point : points) point = (point - (low + high) / 2.0F) * scale + Vector3{kSize / 2.0F};
    return points;
}

/// A software rasteriser: icons are needed while the scene is being built, before there is anything to render with.
class IconPainter {
public:
    explicit IconPainter(const Color& color) : m_Color(color) {
        // Clear pixels carry the shape's colour, so that filtering leaves no dark fringe.
        for (int i = 0; i < kSize * kSize; ++i) Put(i, Color32::From((color * 0.7F).WithAlpha(0)));
    }

    void Draw(Vector3 a, Vector3 b, Vector3 c) {
        const Vector3 normal = glm::cross(b - a, c - a);
        if (normal.z >= 0) return;  // faces away
        const float light = glm::dot(glm::normalize(normal), glm::normalize(Vector3{-0.5F, 0.75F, -0.45F}));
        const Color32 shade = Color32::From((m_Color * (0.62F + 0.42F * light)).WithAlpha(1));

        const Vector2Int low{glm::min(a, glm::min(b, c))};
        const Vector2Int high{glm::max(a, glm::max(b, c))};
        const auto weight = [area = normal.z](const Vector3& from, const Vector3& to, float x, float y) {
            return ((to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x)) / area;
        };
        for (int row = low.y; row <= high.y; ++row) {
            for (int column = low.x; column <= high.x; ++column) {
                const float x = static_cast<float>(column) + 0.5F;
                const float y = static_cast<float>(row) + 0.5F;
                const float u = weight(b, c, x, y);
                const float v = weight(c, a, x, y);
                const float w = weight(a, b, x, y);
                const int pixel = row * kSize + column;
                const float depth = u * a.z + v * b.z + w * c.z;
                if (u < 0 || v < 0 || w < 0 || depth >= m_Depths[pixel]) continue;
                m_Depths[pixel] = depth;
                Put(pixel, shade);
            }
        }
    }

    const Bitmap& Picture() const { return m_Picture; }

private:
    void Put(int pixel, Color32 color) { std::memcpy(m_Picture.At(pixel, 0), &color, sizeof color); }

    Color m_Color;
    Bitmap m_Picture{kSize, kSize};
    std::vector<float> m_Depths = std::vector<float>(kSize * kSize, std::numeric_limits<float>::max());
};

}  // namespace

std::shared_ptr<Sprite> ShapeIcon(PlatonicTypes shape, const Color& color, float fill) {
    if (PlatonicDatabase::GetMaxPlatonicSolids() == 0) PlatonicDatabase::Build_PlatonicDatabase();
    const Mesh& mesh = *PlatonicDatabase::GetPlatonicData(shape).Get_VisualMesh();
    const std::vector<Vector3> points = Project(mesh, fill);
    const std::vector<int>& corners = mesh.Triangles();

    IconPainter painter{color};
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        painter.Draw(points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]);
    }
    return Sprite::From(std::make_shared<Texture>(painter.Picture(),
                                                  TextureOptions{.filter = TextureFilter::Trilinear, .mipmaps = true}));
}

}  // namespace Orivale::App
