#pragma once

#include "engine/core/Static.h"

namespace Kiln {

class ImageEffect;
class RenderTexture;

/// Switches for following a picture through the image effects in the log.
namespace ImageEffectLogging {

inline Static<bool> m_EnableEffectLogging;
/// The first report that sees it clears it, and the reports of that frame are logged.
inline Static<bool> m_EnableLoggingForNextFrame;

/// A null `destination` is the screen.
void Report(const ImageEffect& effect, const RenderTexture& source, const RenderTexture* destination);

}  // namespace ImageEffectLogging

}  // namespace Kiln
