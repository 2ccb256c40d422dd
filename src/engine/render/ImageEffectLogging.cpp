/*
 * Logs an image effect's source and destination, either while the lasting switch is on or for a
 * single requested frame.
 */
#include "engine/render/ImageEffectLogging.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"

namespace Kiln {
namespace {

Static<int> s_LoggedFrame{-1};

std::string Describe(const RenderTexture* texture) {
    return texture ? fmt::format("{} x {} ({} samples)", texture->Width(), texture->Height(),
                                 texture->TargetOptions().samples)
                   : "Screen";
}

}  // namespace

void ImageEffectLogging::Report(const ImageEffect& effect, const RenderTexture& source,
                                const RenderTexture* destination) {
    // Turning the request into a frame number lets the later effects of the same frame pass the
    // test below, although the first of them has already cleared the flag.
    if (std::exchange(*m_EnableLoggingForNextFrame, false)) *s_LoggedFrame = Time::FrameCount();
    if (!*m_EnableEffectLogging && *s_LoggedFrame != Time::FrameCount()) return;
    Log::Info("{}: Source: {}  Destination: {}", effect.TypeName(), Describe(&source), Describe(destination));
}

}  // namespace Kiln
