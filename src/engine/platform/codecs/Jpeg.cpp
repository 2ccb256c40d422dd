/*
 * Encodes and decodes JPEG row by row through libjpeg. `ErrorTrap` serves as the library's error
 * manager and runs the calls that may fail inside a lambda; a fatal error jumps back to `Run`,
 * which returns false. What must outlast the jump, such as the codec and the bitmap, is therefore
 * declared outside the lambda, and the codec is destroyed on both paths. A decoded picture is
 * finally turned by the Exif orientation found in its header.
 */
#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "engine/platform/ImageCodec.h"
#include "engine/platform/codecs/Decoders.h"

namespace Kiln::ImageCodec {
namespace {

constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr unsigned kUpright = 1;

/// Turns the library's fatal errors, which must not return, into a result.
class ErrorTrap : public jpeg_error_mgr {
public:
    ErrorTrap() : jpeg_error_mgr{} {
        // Fills in the default handlers, so it has to come before the two that are replaced.
        jpeg_std_error(this);
        error_exit = Abandon;
        emit_message = [](j_common_ptr codec, int level) {
            // Levels below 0 are warnings of corrupt data, the others trace messages. What is not
            // listed in `LosesPixels` is ignored.
            if (level < 0 && LosesPixels(codec->err->msg_code)) Abandon(codec);
        };
    }

    /// An error jumps straight out of `steps`, so no local of theirs may need destroying.
    template <class Steps>
    bool Run(Steps steps) {
        // Gives 0 when first called and 1 when `Abandon` jumps back. The jump is valid only while
        // `Run` is active.
        if (setjmp(m_Exit) != 0) return false;
        steps();
        return true;
    }

    Status Failure() const { return Status::Failure(m_Message); }

private:
    /// The library only warns of these, and fills in grey.
    static bool LosesPixels(int code) {
        return code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE ||
               code == JWRN_MUST_RESYNC;
    }

    [[noreturn]] static void Abandon(j_common_ptr codec) {
        // This cast holds because `err` points to the base part of an `ErrorTrap`; a codec must
        // not be given another manager with this handler.
        auto& self = static_cast<ErrorTrap&>(*codec->err);
        self.format_message(codec, self.m_Message);
        std::longjmp(self.m_Exit, 1);
    }

    std::jmp_buf m_Exit{};
    char m_Message[JMSG_LENGTH_MAX]{};
};

/// The Exif orientation (1 to 8), by which a camera says how it was held.
unsigned Orientation(const jpeg_marker_struct* marker) {
    constexpr std::size_t kPrefix = 6, kEntrySize = 12;
    constexpr unsigned kOrientationTag = 0x0112;
    // The prefix is "Exif" and two zero bytes, the second of which is the literal's own
    // terminator.
    if (!marker || marker->data_length <= kPrefix || std::memcmp(marker->data, "Exif\0", kPrefix) != 0) return kUpright;

    const std::span<const JOCTET> tiff{marker->data + kPrefix, marker->data_length - kPrefix};
    // Reads a number in the file's byte order: 06 00 after an 'I' header and 00 06 after an 'M'
    // header are both 6. Beyond the end it gives 0, so a damaged table leads to no rotation
    // instead of a stray read.
    const auto read = [&](std::size_t offset, std::size_t size) {
        unsigned value = 0;
        if (offset + size > tiff.size()) return value;
        for (std::size_t i = 0; i < size; ++i) value = value << 8 | tiff[offset + (tiff[0] == 'I' ? size - 1 - i : i)];
        return value;
    };
    // Bytes 4 to 7 say where the first table starts: a count of two bytes, then entries of twelve.
    // Offsets count from the TIFF header, after the prefix.
    const std::size_t table = read(4, 4);
    for (std::size_t i = 0, count = read(table, 2); i < count; ++i) {
        const std::size_t entry = table + 2 + i * kEntrySize;
        // The value is short enough to stand in the entry itself, at byte 8.
        if (read(entry, 2) == kOrientationTag) return read(entry + 8, 2);
    }
    return kUpright;
}

// For orientation 6, a stored 4000 by 3000 becomes 3000 by 4000, and the top left pixel shown
// comes from the bottom left one stored. Values outside 2 to 8 leave the picture alone.
Bitmap Upright(Bitmap stored, unsigned orientation) {
    if (orientation <= kUpright || orientation > 8) return stored;
    const bool transposed = orientation >= 5;
    const bool mirrorX = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
    const bool mirrorY = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
    Bitmap shown = transposed ? Bitmap{stored.height, stored.width} : Bitmap{stored.width, stored.height};
    for (int row = 0; row < shown.height; ++row) {  // Rows count from the top here, as Exif has them.
        for (int column = 0; column < shown.width; ++column) {
            const auto [x, y] = transposed ? std::pair{row, column} : std::pair{column, row};
            // `At` counts rows from the bottom, so it is the unmirrored case that needs the row
            // turned round.
            std::copy_n(stored.At(mirrorX ? stored.width - 1 - x : x, mirrorY ? y : stored.height - 1 - y),
                        Bitmap::kChannels, shown.At(column, shown.height - 1 - row));
        }
    }
    return shown;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.Empty()) return {};
    ErrorTrap trap;
    jpeg_compress_struct codec{};
    codec.err = &trap;
    // Starting from null makes the library allocate the buffer with malloc, hence `std::free`
    // below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool encoded = trap.Run([&] {
        jpeg_create_compress(&codec);
        jpeg_mem_dest(&codec, &buffer, &size);
        codec.image_width = static_cast<JDIMENSION>(bitmap.width);
        codec.image_height = static_cast<JDIMENSION>(bitmap.height);
        codec.input_components = Bitmap::kChannels;
        codec.in_color_space = JCS_EXT_RGBA;
        // The defaults depend on the input colour space, which must be set before, and they reset
        // the quality, which must be set after.
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, std::clamp(quality, 1, 100), TRUE);
        jpeg_start_compress(&codec, TRUE);
        for (int y = bitmap.height - 1; y >= 0; --y) {
            auto* row = const_cast<JSAMPROW>(bitmap.At(0, y));
            jpeg_write_scanlines(&codec, &row, 1);
        }
        jpeg_finish_compress(&codec);
    });
    std::vector<std::uint8_t> file(buffer, buffer + (encoded ? size : 0));
    jpeg_destroy_compress(&codec);
    std::free(buffer);
    return file;
}

Result<Bitmap> DecodeJpeg(std::span<const std::uint8_t> file, int maxEdge, int sufficientEdge) {
    ErrorTrap trap;
    jpeg_decompress_struct codec{};
    codec.err = &trap;
    Bitmap bitmap;
    unsigned orientation = kUpright;
    const bool decoded = trap.Run([&] {
        jpeg_create_decompress(&codec);
        jpeg_mem_src(&codec, file.data(), file.size());
        // Must come before the header is read, or the Exif segment is skipped. The limit lets a
        // segment of full length through.
        jpeg_save_markers(&codec, kExifMarker, 0xFFFF);
        jpeg_read_header(&codec, TRUE);
        const auto edge = static_cast<unsigned>(std::max(codec.image_width, codec.image_height));
        // Leaves the bitmap empty while `Run` still returns true; the check for an empty bitmap
        // below turns that into the failure.
        if (std::cmp_greater(edge, maxEdge)) return;
        // An edge of 4000 with 600 sufficient gives 6, rounded down to the power of two 4, so 1000
        // pixels remain. A quotient of 0 becomes 1, which keeps full size.
        if (sufficientEdge > 0)
            codec.scale_denom = std::clamp(std::bit_floor(edge / static_cast<unsigned>(sufficientEdge)), 1U, 8U);
        // Copied out now, because the marker list is freed with the codec.
        orientation = Orientation(codec.marker_list);
        codec.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&codec);
        bitmap = Bitmap{static_cast<int>(codec.output_width), static_cast<int>(codec.output_height)};
        for (int y = bitmap.height - 1; y >= 0; --y) {
            JSAMPROW row = bitmap.At(0, y);
            jpeg_read_scanlines(&codec, &row, 1);
        }
    });
    jpeg_destroy_decompress(&codec);
    if (!decoded) return trap.Failure();
    if (bitmap.Empty()) return Status::Failure(kTooLarge);
    return Upright(std::move(bitmap), orientation);
}

}  // namespace Kiln::ImageCodec
