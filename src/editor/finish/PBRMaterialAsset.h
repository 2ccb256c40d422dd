#pragma once

#include <memory>
#include <vector>

namespace Kiln {
class Material;
}

namespace Tarvanic::Orivale {

/// The finishes that a design can take, in the order of the finish buttons.
struct PBRMaterialAsset {
    struct MaterialData {
        /// The one that atoms use.
        std::shared_ptr<Kiln::Material> m_PlanarMapping;
        std::shared_ptr<Kiln::Material> m_DarkShadows;
        std::shared_ptr<Kiln::Material> m_Legacy;
    };

    std::vector<MaterialData> m_MaterialData;
};

}  // namespace Tarvanic::Orivale
