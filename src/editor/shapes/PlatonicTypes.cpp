/*
 * Gives a shape type its fixed name, or "None" for a value that IsShape rejects.
 */
#include "editor/shapes/PlatonicTypes.h"

namespace Tarvanic::Orivale::Primitives {

std::string_view ToString(PlatonicTypes type) {
    // Index 0 belongs to the type with value 1, so each name must stand at its type's value minus
    // one.
    constexpr std::array<std::string_view, kShapeCount> kNames{
        "TetrahedronSolid",   "TetrahedronFrame",   "HexahedronSolid",      "HexahedronFrame",
        "OctahedronSolid",    "OctahedronFrame",    "DodecahedronSolid",    "DodecahedronFrame",
        "IcosahedronSolid",   "IcosahedronFrame",   "PrismTriangleSolid",   "PrismTriangleFrame",
        "PrismPentagonSolid", "PrismPentagonFrame", "HexahedronWedgeSolid", "HexahedronWedgeFrame",
    };
    return IsShape(type) ? kNames[static_cast<std::size_t>(type) - 1] : "None";
}

}  // namespace Tarvanic::Orivale::Primitives
