/*
 * Declares the two decoders and the failure text for oversized pictures; `sufficientEdge` goes to
 * the JPEG decoder alone, which can shrink while it decodes.
 */
#pragma once

#include <cstdint>
#include <span>

#include "engine/platform/Bitmap.h"
#include "engine/platform/Status.h"

/// The decoders between which `ImageCodec::Decode` chooses.
namespace Kiln::ImageCodec {

inline constexpr const char* kTooLarge = "The picture is too large";

Result<Bitmap> DecodePng(std::span<const std::uint8_t> file, int maxEdge);
Result<Bitmap> DecodeJpeg(std::span<const std::uint8_t> file, int maxEdge, int sufficientEdge);

}  // namespace Kiln::ImageCodec
