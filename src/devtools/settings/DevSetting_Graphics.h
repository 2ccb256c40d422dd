#pragma once

#include "devtools/settings/DevSetting.h"
#include "engine/core/Watched.h"

namespace Kiln {
class Light;
}

namespace Tarvanic::Orivale::UI::DevSettings {

/// The engine's quality settings and the light's shadow. The target frame rate is in frames a second, and 0 is none.
class DevSetting_Graphics : public DevSetting {
public:
    DevSetting_Graphics();

    Kiln::Ref<Kiln::Light> m_ShadowLight;

private:
    void AddShadowControls();
    void AddBias(std::string_view property, std::string title, Kiln::Watched<float> Kiln::Light::* bias, float max);
    void AddFrameControls();
    static void SetShadowQuality(float value);
};

}  // namespace Tarvanic::Orivale::UI::DevSettings
