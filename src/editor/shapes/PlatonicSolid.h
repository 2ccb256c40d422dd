#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/shapes/PlatonicTriangle.h"
#include "editor/shapes/ShapeHull.h"

namespace Kiln {
class Mesh;
}

namespace Tarvanic::Orivale::Primitives {

/// Everything the editor needs of one shape, generated from its polygons: a visual mesh (facets or an open frame), a
/// collision mesh, an outline and the placement record of every collision triangle.
///
/// The triangle order is part of the design file format, which names an atom's parent face by triangle index.
class PlatonicSolid {
public:
    using Vertices = std::span<const Kiln::Vector3>;
    using Indices = std::span<const int>;

    const std::shared_ptr<Kiln::Mesh>& Get_VisualMesh() const { return _platonicMesh; }
    /// The closed polyhedron, the same for a solid and its frame.
    const std::shared_ptr<Kiln::Mesh>& Get_CollisionMesh() const { return _collisionMesh; }
    /// The visual mesh's planes and corners; no planes for a frame.
    const ShapeHull& Get_Hull() const { return _hull; }
    /// One pair of points for each edge.
    const std::vector<Kiln::Vector3>& Get_GLWireframeVerts() const { return _GLWireframeVerts; }

    int GetTriangleDataLength() const { return static_cast<int>(_platonicTriangleData.size()); }
    bool Validate_TriangleIndex(int index) const { return index >= 0 && index < GetTriangleDataLength(); }
    /// The record of the polygon that a valid collision triangle belongs to.
    const PlatonicTriangle& Get_TriangleData(int index) const;

    int GetNumberOfTrianglesInPrimitive() const;
    int GetNumberOfTrianglesForWireframe() const;

    /// Builds everything from polygons whose corner counts are in `_vertsPerPolygonArray`. `inTriangles` holds the
    /// corners of all polygons one after another.
    void BuildPlatonicMeshData(Vertices inVerts, Indices inTriangles, std::string_view name, Indices lineIndices);
    static std::vector<int> BuildVertsPerPolygon(int vertsPerPoly, int numPolygons);
    /// Each edge once, as an index pair, in the order and direction in which the polygons first meet it.
    std::vector<int> BuildOutlineLineIndices(int numVerts, int polygonsPerSolid, Indices triangleIndices) const;
    void ConstructOutlineVertices(Vertices inVerts, Indices lineIndices);
    void ConvertPolygonMeshToTriangleMesh(Vertices inVerts, Indices inTriangles, bool isCollisionMeshOnly);
    void ConvertPolygonMeshToWireframeMesh(Vertices inVerts, Indices inTriangles);
    static PlatonicTriangle CalculatePolygonInfo(Vertices inVerts, Indices inTriangles, int srcIndex,
                                                 int vertsInPolygon, int polygonIndex);
    /// An unwelded, flat-shaded mesh of the triangles `faces`.
    std::shared_ptr<Kiln::Mesh> Build_FacetMesh(std::string name, Vertices vertices, Indices faces,
                                                bool isCollisionMeshOnly) const;

    /// Builds a shape whose polygons all have `vertsPerFace` corners. It makes no memory estimate.
    void Build_PlatonicMesh(Vertices inVerts, Indices inTriangles, std::string_view name, int vertsPerFace,
                            int polygonsPerSolid, Indices lineIndices);
    void Build_MeshAsWireframe(Vertices inVerts, Indices inTriangles, int vertsPerFace, int polygonsPerSolid);
    void Build_MeshFromTriangles(Vertices inVerts, Indices inTriangles, bool isCollisionMeshOnly);
    void Build_MeshFromPolygons(Vertices inVerts, Indices inTriangles, int vertsPerFace, int polygonsPerSolid,
                                bool isCollisionMeshOnly);
    static std::vector<PlatonicTriangle> CalculateAtomData(Vertices inVerts, Indices inTriangles, int vertsPerFace,
                                                           int polygonsPerSolid);
    static std::vector<int> BuildOutlines(int numVerts, int polygonsPerSolid, int vertsPerFace,
                                          Indices triangleIndices);

    void DebugTriangleData(std::string_view name) const;
    static void DebugFullTriangleData(std::string_view name, Vertices inVerts, Indices inTriangles);

    std::string _name;
    bool _useCorrectAlignment = true;
    bool _buildWireframe = true;
    bool _meshHasVertexColors = false;
    bool _meshHasUV = false;
    bool _meshHasTangents = true;
    float _platonicScalar = 1;
    Kiln::Vector3 _meshCenter;
    std::vector<int> _vertsPerPolygonArray;
    int _meshVertexCount = 0;
    int _memoryBytesRequired = 0;

private:
    std::shared_ptr<Kiln::Mesh> _platonicMesh;
    std::shared_ptr<Kiln::Mesh> _collisionMesh;
    ShapeHull _hull;
    std::vector<Kiln::Vector3> _GLWireframeVerts;
    /// By collision triangle; the triangles of one polygon share a record.
    std::vector<std::shared_ptr<const PlatonicTriangle>> _platonicTriangleData;
};

}  // namespace Tarvanic::Orivale::Primitives
