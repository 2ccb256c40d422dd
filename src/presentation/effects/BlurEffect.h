#pragma once

#include "engine/render/Camera.h"
#include "presentation/effects/ShaderEffect.h"

/// Blurs the whole picture, behind panels and pop-ups.
class BlurEffect : public OneShaderEffect {
public:
    /// Null if the main camera has none.
    static BlurEffect* OfMainCamera() {
        const Kiln::Camera* camera = Kiln::Camera::Main();
        return camera ? camera->GetComponent<BlurEffect>() : nullptr;
    }

private:
    void Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
              Kiln::Material& material) override;
};
