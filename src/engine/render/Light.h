#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Kiln {

/// The directional light, shining along its object's +z. The one enabled last lights the scene.
class Light : public Component {
public:
    Color m_Color = Colors::kWhite;
    float m_Intensity = 1;
    /// 0 casts no shadow.
    float m_ShadowStrength = 1;

private:
    void OnEnable() override;
};

}  // namespace Kiln
