/*
 * Chooses a decoder by the first two bytes of the data, so a file's name or extension plays no
 * part, and fails on other content.
 */
#include "engine/platform/ImageCodec.h"

#include "engine/platform/codecs/Decoders.h"

namespace Kiln::ImageCodec {

Result<Bitmap> Decode(std::span<const std::uint8_t> file, int maxEdge, int sufficientEdge) {
    if (file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8) return DecodeJpeg(file, maxEdge, sufficientEdge);
    if (file.size() >= 2 && file[0] == 0x89 && file[1] == 'P') return DecodePng(file, maxEdge);
    return Status::Failure("Not a PNG or JPEG picture");
}

}  // namespace Kiln::ImageCodec
