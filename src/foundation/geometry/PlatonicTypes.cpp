#include "foundation/geometry/PlatonicTypes.h"

#include "foundation/text/EnumNames.h"

namespace Tarvanic::Orivale::Primitives {

std::string_view ToString(PlatonicTypes type) {
    return TarvanicStudios::Core::EnumNames<PlatonicTypes>()[IsShape(type) ? static_cast<std::size_t>(type) : 0];
}

}  // namespace Tarvanic::Orivale::Primitives
