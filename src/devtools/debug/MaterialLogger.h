#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale {
struct PBRMaterialAsset;
}

namespace Orivale::Demo::Materials {

/// When it starts, logs the textures that the materials below its object use, and those of a set of finishes.
class MaterialLogger : public Kiln::Component {
public:
    std::shared_ptr<const Tarvanic::Orivale::PBRMaterialAsset> m_PBRMaterialAsset;
    /// What the reports call the asset.
    std::string m_AssetName = "Finishes";

private:
    void OnFirstFrame() override;
    void LogScene() const;
    void LogComparison() const;
    void LogAssetTextures() const;
};

}  // namespace Orivale::Demo::Materials
