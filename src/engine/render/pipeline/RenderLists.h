/*
 * Shares the registered renderers, the light, debug lines and requested captures between the code
 * that submits them and the code that draws.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace Kiln {

class Light;
class MeshRenderer;
struct Bitmap;

/// What is waiting to be drawn.
class RenderLists {
public:
    struct DebugLine {
        Vector3 from;
        Vector3 to;
        Color color;
        double until;
        bool depthTest;
    };
    struct Capture {
        int factor;
        std::function<void(const Bitmap&)> done;
    };

    static RenderLists& Get();

    void Add(MeshRenderer& renderer);
    // The renderer must be in the list, as its stored slot is used unchecked. Removal changes the
    // order of Renderers(), so callers that need a fixed order must sort.
    void Remove(const MeshRenderer& renderer);
    const std::vector<MeshRenderer*>& Renderers() const { return m_Renderers; }

    // May be empty or refer to a disabled light; CameraPass treats both as no light.
    Ref<Light> m_Light;
    std::vector<DebugLine> m_DebugLines;
    std::vector<Capture> m_Captures;

private:
    std::vector<MeshRenderer*> m_Renderers;
};

}  // namespace Kiln
