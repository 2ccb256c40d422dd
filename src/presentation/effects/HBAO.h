#pragma once

#include "engine/render/ImageEffect.h"

/// Ambient occlusion on the main camera.
class HBAO : public Kiln::ImageEffect {
public:
    /// Asks for the occlusion to be worked out anew in this frame.
    void SetRenderThisFrameHBAO(bool render) { _renderThisFrameHBAO = render; }
    bool renderThisFrameHBAO() const { return _renderThisFrameHBAO; }

private:
    bool _renderThisFrameHBAO = false;
};
