#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/shapes/PlatonicSolid.h"

namespace Tarvanic::Orivale::Primitives {

/// The polygons of a shape and the alignment that stands it on the first of them, centred on the origin with +z up.
struct ShapeDefinition {
    std::vector<Kiln::Vector3> vertices;
    std::vector<int> corners;  ///< Of all polygons, one after another.
    std::vector<int> vertsPerPolygon;
    float factor = 1;  ///< A vertex v is aligned to `rotation * (factor * v) + (0, 0, lift)`.
    glm::mat3 rotation{1};
    float lift = 0;

    void BuildInto(PlatonicSolid& solid, std::string_view name) &&;
};

/// A shape that is complete when its constructor returns.
template <ShapeDefinition (*Define)(float scalar)>
class Polyhedron : public PlatonicSolid {
public:
    Polyhedron(std::string name, bool correctAlignment, float scalar, bool wireframe) {
        _platonicScalar = scalar;
        _useCorrectAlignment = correctAlignment;
        _buildWireframe = wireframe;
        _name = std::move(name);
        BuildDefinition(_name);
    }

    void BuildDefinition(std::string_view name) { Define(_platonicScalar).BuildInto(*this, name); }
};

ShapeDefinition DefineTetrahedron(float scalar);
ShapeDefinition DefineHexahedron(float scalar);
ShapeDefinition DefineOctahedron(float scalar);
ShapeDefinition DefineDodecahedron(float scalar);
ShapeDefinition DefineIcosahedron(float scalar);
ShapeDefinition DefinePrismTriangle(float scalar);
ShapeDefinition DefinePrismPentagon(float scalar);
ShapeDefinition DefineHexahedronWedge(float scalar);
ShapeDefinition DefineFrustumTriangle(float scalar);

using Tetrahedron = Polyhedron<DefineTetrahedron>;
using Hexahedron = Polyhedron<DefineHexahedron>;
using Octahedron = Polyhedron<DefineOctahedron>;
using Dodecahedron = Polyhedron<DefineDodecahedron>;
using Icosahedron = Polyhedron<DefineIcosahedron>;
using PrismTriangle = Polyhedron<DefinePrismTriangle>;
using PrismPentagon = Polyhedron<DefinePrismPentagon>;
using HexahedronWedge = Polyhedron<DefineHexahedronWedge>;
/// Not in the catalogue.
using FrustumTriangle = Polyhedron<DefineFrustumTriangle>;

}  // namespace Tarvanic::Orivale::Primitives
