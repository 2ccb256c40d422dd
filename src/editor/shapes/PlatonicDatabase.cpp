/*
 * Builds the shared catalogue of shapes and looks them up by type. Each of eight shape classes is
 * added twice, as a solid and as a frame, which gives sixteen entries. Build_PlatonicDatabase has
 * to run before the first lookup.
 */
#include "editor/shapes/PlatonicDatabase.h"

#include <map>

#include "editor/shapes/Polyhedra.h"
#include "engine/core/Static.h"

namespace Tarvanic::Orivale::Primitives {
namespace {

Kiln::Static<std::map<PlatonicTypes, PlatonicSolid>> _platonicAtomDB;

template <class Shape>
void AddSolidAndFrame(PlatonicTypes solid, const std::string& name) {
    // The map holds PlatonicSolid values, not Shape objects, so a Shape must have finished its
    // building when its constructor returns.
    _platonicAtomDB->emplace(solid, Shape(name + "_Solid", true, PlatonicDatabase::_sizeSingle, false));
    _platonicAtomDB->emplace(AlternateForm(solid), Shape(name + "_Frame", true, PlatonicDatabase::_sizeSingle, true));
}

}  // namespace

void PlatonicDatabase::Build_PlatonicDatabase() {
    // Emplacing does nothing for a key already present, so without this a rebuild would keep the
    // old shapes.
    _platonicAtomDB->clear();
    Build_DatabaseEntries();
}

void PlatonicDatabase::Build_DatabaseEntries() {
    AddSolidAndFrame<Tetrahedron>(PlatonicTypes::TetrahedronSolid, "Tetrahedron");
    AddSolidAndFrame<Hexahedron>(PlatonicTypes::HexahedronSolid, "Hexahedron");
    AddSolidAndFrame<Octahedron>(PlatonicTypes::OctahedronSolid, "Octahedron");
    AddSolidAndFrame<Dodecahedron>(PlatonicTypes::DodecahedronSolid, "Dodecahedron");
    AddSolidAndFrame<Icosahedron>(PlatonicTypes::IcosahedronSolid, "Icosahedron");
    AddSolidAndFrame<PrismTriangle>(PlatonicTypes::PrismTriangleSolid, "PrismTriangle");
    AddSolidAndFrame<PrismPentagon>(PlatonicTypes::PrismPentagonSolid, "PrismPentagon");
    AddSolidAndFrame<HexahedronWedge>(PlatonicTypes::HexahedronWedgeSolid, "HexahedronWedge");
}

const PlatonicSolid& PlatonicDatabase::GetPlatonicData(PlatonicTypes whichType) {
    return _platonicAtomDB->at(whichType);
}

// Frames count too: 16 after a build, 0 before it.
int PlatonicDatabase::GetMaxPlatonicSolids() {
    return static_cast<int>(_platonicAtomDB->size());
}

}  // namespace Tarvanic::Orivale::Primitives
