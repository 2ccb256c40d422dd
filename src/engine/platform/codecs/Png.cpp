/*
 * Turns bitmaps into PNG files in memory and back through libpng's simplified API. Both directions
 * fill in a `PngImage`, which frees the library's state on every way out, and pass its negative
 * stride, so a bitmap's first row is the bottom of the picture. Encoding drops an alpha channel
 * that carries nothing, while decoding always delivers RGBA.
 */
#include <utility>

#include <png.h>

#include "engine/platform/ImageCodec.h"
#include "engine/platform/codecs/Decoders.h"

namespace Kiln::ImageCodec {
namespace {

struct PngImage : png_image {
    // libpng refuses an image whose version is not set. Copying is off because two copies would
    // free the same library state.
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    /// Negative, which tells the library that the rows run from the bottom up.
    png_int_32 Stride() const { return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

/// The colours alone, or nothing when some pixel is not opaque.
std::vector<std::uint8_t> OpaqueColors(const Bitmap& bitmap) {
    // Three bytes are kept of each pixel, so a 2 x 1 bitmap of 8 bytes gives 6.
    std::vector<std::uint8_t> rgb(bitmap.rgba.size() / Bitmap::kChannels * 3);
    std::uint8_t* to = rgb.data();
    for (const std::uint8_t* from = bitmap.rgba.data(); to != rgb.data() + rgb.size(); from += Bitmap::kChannels) {
        if (from[3] != 255) return {};
        for (int c = 0; c < 3; ++c) *to++ = from[c];
    }
    return rgb;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
    if (bitmap.Empty()) return {};
    const std::vector<std::uint8_t> rgb = OpaqueColors(bitmap);
    PngImage image;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    // The bitmap has pixels here, so an empty `rgb` can only mean that one of them is not opaque.
    image.format = rgb.empty() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;  // Recorders write one of these a frame.

    // An upper bound, so that a single call suffices; the write then sets `size` to the bytes
    // used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> file(size);
    const std::uint8_t* pixels = rgb.empty() ? bitmap.rgba.data() : rgb.data();
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels, image.Stride(), nullptr)) return {};
    file.resize(size);
    file.shrink_to_fit();
    return file;
}

Result<Bitmap> DecodePng(std::span<const std::uint8_t> file, int maxEdge) {
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return Status::Failure(image.message);
    // The header alone has been read so far, so an oversized picture is turned away before its
    // pixels get memory. `std::cmp_greater` compares the unsigned sizes with the signed limit by
    // value.
    if (std::cmp_greater(image.width, maxEdge) || std::cmp_greater(image.height, maxEdge)) {
        return Status::Failure(kTooLarge);
    }
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height)};
    if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), image.Stride(), nullptr)) {
        return Status::Failure(image.message);
    }
    return bitmap;
}

}  // namespace Kiln::ImageCodec
