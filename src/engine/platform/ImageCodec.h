#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/Bitmap.h"
#include "engine/platform/Status.h"

/// Image files to and from bitmaps. An empty bitmap encodes to no bytes.
namespace Kiln::ImageCodec {

/// Leaves the alpha channel out when every pixel is opaque.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

/// `quality` is clamped to 1..100.
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality = 75);

/// Half floats in linear light.
std::vector<std::uint8_t> EncodeExr(const Bitmap& bitmap);

/// Decodes a PNG or JPEG file, told apart by content, and turns a photo upright. Damaged or truncated data fails,
/// and so does a picture wider or higher than `maxEdge`, before any memory is set aside for it. With a
/// `sufficientEdge`, a JPEG is halved for as long as its longer side keeps that many pixels, which is much quicker.
Result<Bitmap> Decode(std::span<const std::uint8_t> file, int maxEdge = 8192, int sufficientEdge = 0);

}  // namespace Kiln::ImageCodec
