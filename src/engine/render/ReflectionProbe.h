#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Kiln {

class Texture;

/// Photographs the scene in all directions from its object's position, on demand.
class ReflectionProbe : public Component {
public:
    void Render();
    /// Null until the first render.
    const std::shared_ptr<Texture>& Cubemap() const { return m_Cubemap; }

    int m_Size = 64;
    LayerMask m_CullingMask = Layers::kAll;

private:
    std::shared_ptr<Texture> m_Cubemap;
};

}  // namespace Kiln
