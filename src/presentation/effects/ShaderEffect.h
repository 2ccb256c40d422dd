#pragma once

#include <memory>

#include "engine/core/Watched.h"
#include "engine/render/ImageEffect.h"

namespace Kiln {
class Material;
class Shader;
}  // namespace Kiln

/// An image effect made of one shader. Where that does not compile, it switches itself off and leaves the picture
/// alone.
class ShaderEffect : public Kiln::ImageEffect {
public:
    /// Whether the effect can run here.
    bool CheckResources();
    void Process(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) final;

    /// Null until the resources have been checked.
    const Kiln::Material* Material() const { return m_Material.get(); }

    Kiln::EffectParameter<std::shared_ptr<Kiln::Shader>> m_Shader;

private:
    virtual void Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
                      Kiln::Material& material) = 0;

    std::shared_ptr<Kiln::Material> m_Material;
};
