#pragma once

#include "engine/core/Color.h"
#include "engine/core/Watched.h"
#include "engine/scene/Component.h"

namespace Kiln {

/// The directional light, shining along its object's +z. The one enabled last lights the scene.
class Light : public Component {
public:
    bool ShowsInPicture() const override { return true; }
    // Watched: a change asks for the next frame.
    Watched<Color> m_Color = Colors::kWhite;
    Watched<float> m_Intensity = 1;
    /// 0 casts no shadow.
    Watched<float> m_ShadowStrength = 1;
    Watched<bool> m_CastsShadows = true;
    /// How far a surface is lifted towards the light before its shadow is looked up, in texels of the shadow map.
    Watched<float> m_ShadowBias = 0;
    /// Multiplies the lift along the surface's normal.
    Watched<float> m_ShadowNormalBias = 1;

private:
    void OnEnable() override;
};

}  // namespace Kiln
