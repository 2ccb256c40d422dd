/*
 * Makes a light the one the render lists hold, on enabling.
 */
#include "engine/render/Light.h"

#include "engine/render/pipeline/RenderLists.h"

namespace Kiln {

void Light::OnEnable() {
    RenderLists::Get().m_Light = this;
}

}  // namespace Kiln
