#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Kiln {

class RenderTexture;

/// Processes the picture of the camera on the same object while it is enabled. Effects run in component order.
/// The camera's picture from before its effects is kept between frames, even while all of them are switched off, and so
/// is the picture after them, so an effect asks for its effects to run again on every change of what it draws: its
/// plain fields are `EffectParameter`s, its material asks for the effects alone, and one that moves by itself asks for
/// each frame. The kept picture keeps its depth too, so an effect that reads the scene's depth runs again over it as
/// any other does.
class ImageEffect : public Component {
public:
    bool ShowsInPicture() const override { return true; }
    /// Its camera's picture from before the effects stays as it is.
    Redraw::Need NeedWhenSwitched() const override { return Redraw::Need::Effects; }
    /// Must fill `destination`, which is null for the screen. Shaders can sample the scene's `_CameraDepthTexture` if
    /// `NeedsDepth` says so.
    virtual void Process(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) = 0;
    /// For a picture of this size. Providing the depth costs a copy.
    virtual bool NeedsDepth(Vector2Int /*size*/) const { return false; }
};

}  // namespace Kiln
