#pragma once

#include <array>

#include "editor/shapes/PlatonicSolid.h"
#include "foundation/geometry/PlatonicTypes.h"

namespace Tarvanic::Orivale::Primitives {

/// The catalogue of the sixteen shapes. Its entries are shared, read-only, by every atom.
class PlatonicDatabase {
public:
    static constexpr float _sizeSingle = 0.8f;

    /// The shape that each identifier of design files before version 15 stands for.
    static constexpr std::array _remapPrimitiveIDTable{
        PlatonicTypes::None,
        PlatonicTypes::TetrahedronFrame,
        PlatonicTypes::HexahedronFrame,
        PlatonicTypes::OctahedronFrame,
        PlatonicTypes::DodecahedronFrame,
        PlatonicTypes::IcosahedronFrame,
        PlatonicTypes::TetrahedronSolid,
        PlatonicTypes::HexahedronSolid,
        PlatonicTypes::OctahedronSolid,
        PlatonicTypes::DodecahedronSolid,
        PlatonicTypes::IcosahedronSolid,
        PlatonicTypes::PrismTriangleSolid,
        PlatonicTypes::PrismTriangleFrame,
    };

    /// The index of a shape's icon in the shape panel's preview: 0 to 7 for the solids, 9 for anything else.
    static constexpr int RemapPrimitiveToSprite(PlatonicTypes type) {
        return IsShape(type) && !IsFrame(type) ? ShapeOrder(type) : 9;
    }

    /// Generates every entry anew. References to earlier entries end here; their meshes live on with their users.
    static void Build_PlatonicDatabase();
    /// Throws `std::out_of_range` for a value that is not a shape, and before the first build.
    static const PlatonicSolid& GetPlatonicData(PlatonicTypes whichType);
    static int GetMaxPlatonicSolids();

private:
    static void Build_DatabaseEntries();
};

}  // namespace Tarvanic::Orivale::Primitives
