/*
 * Turns an 8-bit bitmap into an EXR file in memory. `Plane` splits the interleaved pixels into one
 * float array per channel, with colours decoded to linear light, and `EncodeExr` describes these
 * arrays to tinyexr, which stores them as compressed half floats.
 */
#include <array>
#include <cmath>
#include <cstdlib>

#include <tinyexr.h>

#include "engine/platform/ImageCodec.h"

namespace Kiln::ImageCodec {
namespace {

constexpr int kAlpha = 3;

// The sRGB decoding curve, with its straight part near black: 0.5 becomes about 0.214.
float ToLinear(float encoded) {
    return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}

/// One channel, from the top row down.
std::vector<float> Plane(const Bitmap& bitmap, int channel) {
    // A byte has 256 values, so the curve is worked out once for each and not for each pixel.
    std::array<float, 256> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float unit = static_cast<float>(i) / 255;
        // Alpha is coverage and not light, so it stays as it is.
        values[i] = channel == kAlpha ? unit : ToLinear(unit);
    }
    std::vector<float> plane;
    plane.reserve(bitmap.rgba.size() / Bitmap::kChannels);
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x) plane.push_back(values[bitmap.At(x, y)[channel]]);
    }
    return plane;
}

}  // namespace

std::vector<std::uint8_t> EncodeExr(const Bitmap& bitmap) {
    if (bitmap.Empty()) return {};
    constexpr int kCount = Bitmap::kChannels;
    std::array<std::vector<float>, kCount> planes;
    std::array<unsigned char*, kCount> planeBytes{};
    std::array<EXRChannelInfo, kCount> channels{};
    std::array<int, kCount> givenTypes{}, storedTypes{};
    for (int i = 0; i < kCount; ++i) {
        channels[i].name[0] = "ABGR"[i];  // The format wants them in alphabetical order.
        // Runs against the bitmap's RGBA order: plane 0 is A from channel 3, plane 3 is R from
        // channel 0.
        planes[i] = Plane(bitmap, kAlpha - i);
        planeBytes[i] = reinterpret_cast<unsigned char*>(planes[i].data());
    }
    givenTypes.fill(TINYEXR_PIXELTYPE_FLOAT);
    storedTypes.fill(TINYEXR_PIXELTYPE_HALF);

    EXRHeader header;
    InitEXRHeader(&header);
    header.compression_type = TINYEXR_COMPRESSIONTYPE_ZIP;
    header.num_channels = kCount;
    // Header and image merely borrow these local arrays, so the library's own free functions must
    // not be called on them.
    header.channels = channels.data();
    header.pixel_types = givenTypes.data();
    header.requested_pixel_types = storedTypes.data();

    EXRImage image;
    InitEXRImage(&image);
    image.num_channels = kCount;
    image.images = planeBytes.data();
    image.width = bitmap.width;
    image.height = bitmap.height;

    unsigned char* buffer = nullptr;
    const std::size_t size = SaveEXRImageToMemory(&image, &header, &buffer, nullptr);
    // A failed save reports a size of 0, which gives an empty file.
    std::vector<std::uint8_t> file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

}  // namespace Kiln::ImageCodec
