#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Tarvanic::Orivale::Primitives {

/// The shape of an atom. Design files store the value; every solid is odd and its frame follows it.
enum class PlatonicTypes : std::int32_t {
    None,
    TetrahedronSolid,
    TetrahedronFrame,
    HexahedronSolid,
    HexahedronFrame,
    OctahedronSolid,
    OctahedronFrame,
    DodecahedronSolid,
    DodecahedronFrame,
    IcosahedronSolid,
    IcosahedronFrame,
    PrismTriangleSolid,
    PrismTriangleFrame,
    PrismPentagonSolid,
    PrismPentagonFrame,
    HexahedronWedgeSolid,
    HexahedronWedgeFrame,
};

inline constexpr int kShapeCount = 16;

/// Every value but `None`, in order.
inline constexpr std::array<PlatonicTypes, kShapeCount> kAllShapes = [] {
    std::array<PlatonicTypes, kShapeCount> shapes{};
    for (int i = 0; i < kShapeCount; ++i) shapes[i] = static_cast<PlatonicTypes>(i + 1);
    return shapes;
}();

constexpr bool IsShape(PlatonicTypes type) {
    return type > PlatonicTypes::None && type <= kAllShapes.back();
}

constexpr bool IsFrame(PlatonicTypes type) {
    return IsShape(type) && static_cast<int>(type) % 2 == 0;
}

/// Which of the eight polyhedra a shape is, from 0 (tetrahedron) to 7 (wedge).
constexpr int ShapeOrder(PlatonicTypes shape) {
    return (static_cast<int>(shape) - 1) / 2;
}

/// The frame of a solid, or the solid of a frame.
constexpr PlatonicTypes AlternateForm(PlatonicTypes shape) {
    return static_cast<PlatonicTypes>(static_cast<int>(shape) + (IsFrame(shape) ? -1 : 1));
}

/// The enumerator's own name, such as "HexahedronSolid".
std::string_view ToString(PlatonicTypes type);

}  // namespace Tarvanic::Orivale::Primitives
