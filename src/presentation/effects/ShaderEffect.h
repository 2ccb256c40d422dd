#pragma once

#include <memory>

#include "engine/core/Watched.h"
#include "engine/render/ImageEffect.h"

namespace Kiln {
class Material;
class Shader;
}  // namespace Kiln

/// An image effect drawn with a shader. Where that does not compile, it switches itself off and leaves the picture
/// alone.
class ShaderEffect : public Kiln::ImageEffect {
public:
    /// Whether the effect can run here.
    virtual bool CheckResources() = 0;
    void Process(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) final;

protected:
    /// Makes `material` from `shader` unless it is made already, and switches the effect off, saying so, where the
    /// shader cannot run. Returns whether the effect can run.
    bool CheckSupport(const std::shared_ptr<Kiln::Shader>& shader, std::shared_ptr<Kiln::Material>& material);

private:
    /// Once the resources have been checked.
    virtual void Render(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) = 0;
};

/// An image effect made of the one shader that the scene gives it.
class OneShaderEffect : public ShaderEffect {
public:
    bool CheckResources() override { return CheckSupport(m_Shader, m_Material); }

    /// Null until the resources have been checked.
    const Kiln::Material* Material() const { return m_Material.get(); }

    Kiln::EffectParameter<std::shared_ptr<Kiln::Shader>> m_Shader;

private:
    void Render(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) final {
        Draw(source, destination, *m_Material);
    }
    virtual void Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
                      Kiln::Material& material) = 0;

    std::shared_ptr<Kiln::Material> m_Material;
};
