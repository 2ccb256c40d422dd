#pragma once

#include <memory>

#include "engine/render/Mesh.h"

/// A flat-shaded unit cube around the origin. Its faces come in the order +x, -x, +y, -y, +z, -z, two triangles each.
inline std::shared_ptr<Kiln::Mesh> CubeMesh() {
    using namespace Kiln;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (const Vector3& out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        const Vector3 u{out.y, out.z, out.x};
        const Vector3 v = glm::cross(out, u);
        for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(static_cast<int>(vertices.size()) + corner);
        for (const Vector3& corner : {out - u - v, out + u - v, out + u + v, out - u + v})
            vertices.push_back(corner / 2.0F);
    }
    const auto mesh = std::make_shared<Mesh>("Cube");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}
