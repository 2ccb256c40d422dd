#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Kiln {

class RenderTexture;

/// Processes the picture of the camera on the same object while it is enabled. Effects run in component order.
/// The cameras' picture is kept between frames, so an effect asks for a redraw on every change of what it draws: its
/// plain fields are `Watched`, or its setters call `RequestRedraw`, and one that moves by itself asks for each frame.
class ImageEffect : public Component {
public:
    bool ShowsInPicture() const override { return true; }
    /// Must fill `destination`, which is null for the screen. Shaders can sample the scene's `_CameraDepthTexture` if
    /// `NeedsDepth` says so.
    virtual void Process(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) = 0;
    /// For a picture of this size. Providing the depth costs a copy.
    virtual bool NeedsDepth(Vector2Int /*size*/) const { return false; }
};

}  // namespace Kiln
