/*
 * Turns a list of corners and a list of polygons into a visible mesh, a collision mesh, a record
 * for each triangle, outline points and a hull. BuildPlatonicMeshData takes the corner counts
 * already in _vertsPerPolygonArray, while Build_PlatonicMesh fills that array from a single count.
 * Both then use the same two conversions: the triangle pass makes the records and the collision
 * mesh, and for a solid the visible mesh, which for a frame comes from the wireframe pass. The
 * centre must be known before the wireframe pass, and the hull is taken last, from the visible
 * mesh.
 */
#include "editor/shapes/PlatonicSolid.h"

#include <numeric>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "foundation/meshes/MeshStreamFunctions.h"
#include "foundation/meshes/MeshUtilities.h"
#include "foundation/text/Text.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::Primitives {
namespace {

namespace Text = TarvanicStudios::Core::Text;
using namespace TarvanicStudios::Collection::Meshes;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using Indices = PlatonicSolid::Indices;

/// How far a frame's inner corners lie inside its outer ones, as a share of the shape's scalar.
constexpr float kFrameInset = 0.3f;

int Size(const auto& range) {
    return static_cast<int>(range.size());
}

/// Calls `visit(polygon index, position of its first corner in the index list, corner count)`.
void ForEachPolygon(Indices vertsPerPolygon, auto visit) {
    // The step adds the count of the polygon just visited before moving on: counts of 3, 4 and 3
    // give first positions 0, 3 and 7.
    for (int polygon = 0, first = 0; polygon < Size(vertsPerPolygon); first += vertsPerPolygon[polygon++]) {
        visit(polygon, first, vertsPerPolygon[polygon]);
    }
}

// Returns pairs of corner indices, one pair for each edge, however many polygons share it. Corner
// indices must be below numVerts, since they address a square table of that width.
std::vector<int> Outline(int numVerts, Indices vertsPerPolygon, Indices corners) {
    std::vector<bool> listed(static_cast<std::size_t>(numVerts) * numVerts);
    std::vector<int> lines;
    ForEachPolygon(vertsPerPolygon, [&](int, int first, int count) {
        for (int k = 0; k < count; ++k) {
            const int a = corners[first + k], b = corners[first + (k + 1) % count];
            // Neighbouring polygons usually run along a shared edge in opposite directions, so
            // both are tested. With 4 corners, edge 1 to 2 marks slot 6; the neighbour's 2 to 1
            // finds slot 9 clear but slot 6 set, and is skipped.
            if (listed[a * numVerts + b] || listed[b * numVerts + a]) continue;
            listed[a * numVerts + b] = true;
            lines.insert(lines.end(), {a, b});
        }
    });
    return lines;
}

}  // namespace

// The index counts triangles, not polygons. On a cube, 0 to 3 all give the record of the first
// face and 4 to 7 that of the second. An index out of range throws.
const PlatonicTriangle& PlatonicSolid::Get_TriangleData(int index) const {
    return *_platonicTriangleData.at(index);
}

// A triangle counts once; a polygon of 4 or 5 corners counts one triangle per corner, as it is
// fanned about its centre. A cube gives 6 * 4 = 24. Other sizes are logged and add nothing.
int PlatonicSolid::GetNumberOfTrianglesInPrimitive() const {
    int triangles = 0;
    for (const int corners : _vertsPerPolygonArray) {
        if (corners >= 3 && corners <= 5) {
            triangles += corners == 3 ? 1 : corners;
        } else {
            Kiln::Log::Warning("Unknown number of vertsPerPolygon: {}  vertsPerPoly: {} ", _name, corners);
        }
    }
    return triangles;
}

int PlatonicSolid::GetNumberOfTrianglesForWireframe() const {
    // Each side of each polygon takes two rim and two wall triangles, so a cube with 24 listed
    // corners needs 96.
    return 4 * std::reduce(_vertsPerPolygonArray.begin(), _vertsPerPolygonArray.end());
}

// _vertsPerPolygonArray must be filled before this call. The mesh flags are set first because
// Build_FacetMesh reads them.
void PlatonicSolid::BuildPlatonicMeshData(Vertices inVerts, Indices inTriangles, std::string_view /*name*/,
                                          Indices lineIndices) {
    _meshHasVertexColors = false;
    _meshHasUV = false;
    _meshHasTangents = CustomSettings::Settings().EnableMeshUVTangents;
    _meshCenter = MeshUtilities::CalculateMeshLocalCenter(inVerts);
    ConstructOutlineVertices(inVerts, lineIndices);
    ConvertPolygonMeshToTriangleMesh(inVerts, inTriangles, _buildWireframe);
    if (_buildWireframe) ConvertPolygonMeshToWireframeMesh(inVerts, inTriangles);
    // For a frame the visible mesh exists only after the wireframe pass, so everything measured
    // from it waits until here.
    _meshVertexCount = _platonicMesh->VertexCount();
    _hull = ShapeHull::Of(*_platonicMesh);
    _memoryBytesRequired = MeshUtilities::CalculateMemoryRequirements(*_platonicMesh, false);
}

std::vector<int> PlatonicSolid::BuildVertsPerPolygon(int vertsPerPoly, int numPolygons) {
    return std::vector<int>(numPolygons, vertsPerPoly);
}

std::vector<int> PlatonicSolid::BuildOutlineLineIndices(int numVerts, int polygonsPerSolid,
                                                        Indices triangleIndices) const {
    // The array must hold at least polygonsPerSolid counts, as taking the first part of a span
    // requires.
    return Outline(numVerts, Indices(_vertsPerPolygonArray).first(polygonsPerSolid), triangleIndices);
}

void PlatonicSolid::ConstructOutlineVertices(Vertices inVerts, Indices lineIndices) {
    _GLWireframeVerts.clear();
    for (const int index : lineIndices) _GLWireframeVerts.push_back(inVerts[index]);
}

void PlatonicSolid::ConvertPolygonMeshToTriangleMesh(Vertices inVerts, Indices inTriangles, bool isCollisionMeshOnly) {
    std::vector vertices(inVerts.begin(), inVerts.end());
    std::vector<int> faces;
    faces.reserve(3 * static_cast<std::size_t>(GetNumberOfTrianglesInPrimitive()));
    _platonicTriangleData.clear();
    ForEachPolygon(_vertsPerPolygonArray, [&](int polygon, int first, int count) {
        const Indices c = inTriangles.subspan(first, count);
        const auto record =
            std::make_shared<const PlatonicTriangle>(CalculatePolygonInfo(inVerts, inTriangles, first, count, polygon));
        if (count == 3) {
            faces.insert(faces.end(), c.begin(), c.end());
        } else {  // a fan about the centre
            // Size(vertices) is the index the centre is about to receive, so the centre must be
            // appended after this loop. A cube has corners 0 to 7, and its first face fans about
            // vertex 8.
            for (int k = 0; k < count; ++k) faces.insert(faces.end(), {c[k], c[(k + 1) % count], Size(vertices)});
            vertices.push_back(record->center);
        }
        // Growing the list fills the new places with this polygon's record, so it stays in step
        // with the triangles: 4 entries after a cube's first face, 8 after its second.
        _platonicTriangleData.resize(faces.size() / 3, record);
    });
    // A frame keeps its visible mesh out of this pass, yet its collision mesh is still the closed
    // shape without openings.
    if (!isCollisionMeshOnly) _platonicMesh = Build_FacetMesh(_name, vertices, faces, false);
    _collisionMesh = Build_FacetMesh(_name + "_CD", vertices, faces, true);
}

void PlatonicSolid::ConvertPolygonMeshToWireframeMesh(Vertices inVerts, Indices inTriangles) {
    // The outer corners, then the inner corners, then for every polygon its inner corners projected onto it.
    std::vector vertices(inVerts.begin(), inVerts.end());
    const int inner = Size(inVerts);
    // With the 8 corners of a cube, 0 to 7 are outer, 8 to 15 inner and 16 to 39 projected, one
    // for each of the 24 listed corners.
    const int inset = 2 * inner;
    for (const Kiln::Vector3& corner : inVerts) {
        // Moves the corner towards the centre by a fixed length, 0.3 for a scalar of 1. A corner
        // lying on the centre would have no direction to normalize.
        vertices.push_back(corner + glm::normalize(_meshCenter - corner) * (_platonicScalar * kFrameInset));
    }

    std::vector<int> faces;
    faces.reserve(3 * static_cast<std::size_t>(GetNumberOfTrianglesForWireframe()));
    ForEachPolygon(_vertsPerPolygonArray, [&](int polygon, int first, int count) {
        const PlatonicTriangle face = CalculatePolygonInfo(inVerts, inTriangles, first, count, polygon);
        for (int k = 0; k < count; ++k) {
            const int here = first + k, next = first + (k + 1) % count;
            const int a = inTriangles[here], b = inTriangles[next], d = inset + here, e = inset + next;
            const Kiln::Vector3 innerCorner = vertices[inner + a];
            // Adds the distance to the face's plane along its normal: for a face at z = 1 facing
            // +z, an inner corner at z = 0.7 moves up by 0.3. Exactly one vertex is added per
            // listed corner, in list order, which is what makes inset + here its index. The index
            // e may name a vertex added only on the next turn, since faces are not resolved until
            // the mesh is built.
            vertices.push_back(innerCorner + face.normal * glm::dot(face.normal, face.center - innerCorner));
            faces.insert(faces.end(), {a, b, d, d, b, e});                          // the rim, in the face's plane
            faces.insert(faces.end(), {d, e, inner + a, inner + a, e, inner + b});  // the wall, into the shape
        }
    });
    _platonicMesh = Build_FacetMesh(_name, vertices, faces, false);
}

PlatonicTriangle PlatonicSolid::CalculatePolygonInfo(Vertices inVerts, Indices inTriangles, int srcIndex,
                                                     int vertsInPolygon, int polygonIndex) {
    // The remainder wraps the corner after the last one back to the first, which closes the final
    // edge.
    const auto corner = [&](int k) { return inVerts[inTriangles[srcIndex + k % vertsInPolygon]]; };
    PlatonicTriangle face;
    for (int k = 0; k < vertsInPolygon; ++k) face.center += corner(k);
    face.center /= static_cast<float>(vertsInPolygon);
    // The first three corners must not lie on one line, and their order decides which way the
    // normal points.
    face.normal = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
    // Points p on the plane satisfy dot(normal, p) + distance = 0, so a face at z = 1 with normal
    // +z stores -1.
    face.distance = -glm::dot(face.normal, corner(0));
    face.polyIndex = static_cast<float>(polygonIndex);
    // The centre comes first, then corner and midpoint by turns: corner k is at 1 + 2k and the
    // midpoint of the edge after it at 2 + 2k, nine entries for a square.
    face.offsetVerts.push_back(face.center);
    for (int k = 0; k < vertsInPolygon; ++k) {
        const Kiln::Vector3 midpoint = corner(k) + (corner(k + 1) - corner(k)) / 2.f;
        face.offsetVerts.insert(face.offsetVerts.end(), {corner(k), midpoint});
        // Four-sided faces point their up vectors at edge midpoints, the others at corners.
        face.upVectors.push_back(glm::normalize((vertsInPolygon == 4 ? midpoint : corner(k)) - face.center));
    }
    face.up = face.upVectors.front();
    return face;
}

// Gives every triangle three vertices of its own, so that normals need not be shared across an
// edge. A solid cube's 24 triangles become 72 vertices.
std::shared_ptr<Kiln::Mesh> PlatonicSolid::Build_FacetMesh(std::string name, Vertices vertices, Indices faces,
                                                           bool isCollisionMeshOnly) const {
    std::vector<Kiln::Vector3> corners;
    for (const int index : faces) corners.push_back(vertices[index]);
    std::vector<int> triangles(faces.size());
    std::iota(triangles.begin(), triangles.end(), 0);

    auto mesh = std::make_shared<Kiln::Mesh>(std::move(name));
    mesh->SetVertices(std::move(corners));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    if (isCollisionMeshOnly) return mesh;

    if (_meshHasVertexColors) mesh->SetColors(MeshStreamFunctions::Generate_VertexColors(Size(faces)));
    if (_meshHasTangents) {
        // The mapping reads the normals, so it follows their calculation, and the tangents come
        // after the coordinates. This branch wins when both flags are set.
        mesh->SetUvs(MeshStreamFunctions::GeneratePlanarUVMapping(mesh->Vertices(), mesh->Normals()));
        MeshStreamFunctions::CalculateTangentsForMesh(*mesh);
    } else if (_meshHasUV) {
        mesh->SetUvs(MeshStreamFunctions::GenerateSphericalUVMapping(mesh->Vertices(), mesh->Normals()));
    }
    return mesh;
}

void PlatonicSolid::Build_PlatonicMesh(Vertices inVerts, Indices inTriangles, std::string_view /*name*/,
                                       int vertsPerFace, int polygonsPerSolid, Indices lineIndices) {
    _meshCenter = MeshUtilities::CalculateMeshLocalCenter(inVerts);
    ConstructOutlineVertices(inVerts, lineIndices);
    // The triangle pass below is then told to build only the collision mesh, so it does not
    // replace the frame made here.
    if (_buildWireframe) Build_MeshAsWireframe(inVerts, inTriangles, vertsPerFace, polygonsPerSolid);
    if (vertsPerFace == 3) {
        Build_MeshFromTriangles(inVerts, inTriangles, _buildWireframe);
    } else {
        Build_MeshFromPolygons(inVerts, inTriangles, vertsPerFace, polygonsPerSolid, _buildWireframe);
    }
    _meshVertexCount = _platonicMesh->VertexCount();
    _hull = ShapeHull::Of(*_platonicMesh);
}

void PlatonicSolid::Build_MeshAsWireframe(Vertices inVerts, Indices inTriangles, int vertsPerFace,
                                          int polygonsPerSolid) {
    _vertsPerPolygonArray = BuildVertsPerPolygon(vertsPerFace, polygonsPerSolid);
    ConvertPolygonMeshToWireframeMesh(inVerts, inTriangles);
}

void PlatonicSolid::Build_MeshFromTriangles(Vertices inVerts, Indices inTriangles, bool isCollisionMeshOnly) {
    // The number of triangles comes from the length of the list, not from the caller's
    // polygonsPerSolid.
    Build_MeshFromPolygons(inVerts, inTriangles, 3, Size(inTriangles) / 3, isCollisionMeshOnly);
}

void PlatonicSolid::Build_MeshFromPolygons(Vertices inVerts, Indices inTriangles, int vertsPerFace,
                                           int polygonsPerSolid, bool isCollisionMeshOnly) {
    _vertsPerPolygonArray = BuildVertsPerPolygon(vertsPerFace, polygonsPerSolid);
    ConvertPolygonMeshToTriangleMesh(inVerts, inTriangles, isCollisionMeshOnly);
}

// Returns one record per polygon, 6 for a cube, where _platonicTriangleData holds one per
// triangle, 24. Nothing is stored in the shape.
std::vector<PlatonicTriangle> PlatonicSolid::CalculateAtomData(Vertices inVerts, Indices inTriangles, int vertsPerFace,
                                                               int polygonsPerSolid) {
    std::vector<PlatonicTriangle> records;
    for (int polygon = 0; polygon < polygonsPerSolid; ++polygon) {
        records.push_back(CalculatePolygonInfo(inVerts, inTriangles, polygon * vertsPerFace, vertsPerFace, polygon));
    }
    return records;
}

std::vector<int> PlatonicSolid::BuildOutlines(int numVerts, int polygonsPerSolid, int vertsPerFace,
                                              Indices triangleIndices) {
    // The counts are made from the arguments, so this works before _vertsPerPolygonArray is
    // filled.
    return Outline(numVerts, BuildVertsPerPolygon(vertsPerFace, polygonsPerSolid), triangleIndices);
}

void PlatonicSolid::DebugTriangleData(std::string_view name) const {
    std::string text = fmt::format("{}\n", name);
    // A fanned polygon's record appears once for each of its triangles, so a cube face is logged
    // four times.
    for (const auto& face : _platonicTriangleData) {
        text += fmt::format("Center: {}   Dist: {}  norm: {}\n", Text::Of(face->center), face->distance,
                            Text::Of(face->normal));
    }
    Kiln::Log::Info("{}", text);
}

void PlatonicSolid::DebugFullTriangleData(std::string_view name, Vertices inVerts, Indices inTriangles) {
    std::string text = fmt::format("{}\n", name);
    // Expects plain triangles, three indices each; one or two left over at the end are ignored.
    for (int i = 0; i + 2 < Size(inTriangles); i += 3) {
        const int a = inTriangles[i], b = inTriangles[i + 1], c = inTriangles[i + 2];
        text += fmt::format("Tri: [ {}, {}, {} ]  Verts: [ {}  {}  {} ] \n", a, b, c, Text::Of(inVerts[a]),
                            Text::Of(inVerts[b]), Text::Of(inVerts[c]));
    }
    Kiln::Log::Info("{}", text);
}

}  // namespace Tarvanic::Orivale::Primitives
