/*
 * Checks the picture codec by encoding a small flag and decoding it again. Only one quarter of the
 * flag is white, so the corner in which the white turns up tells how a decoded picture was turned.
 * The tests cover exact colours and alpha, upright photos, refused files and the first bytes of an
 * EXR.
 */
#include <gmock/gmock.h>

#include "engine/platform/ImageCodec.h"

namespace {

using namespace Kiln;
using Bytes = std::vector<std::uint8_t>;

/// 64 by 32, black but for a white top left quarter.
Bitmap Flag(std::uint8_t alpha = 255) {
    Bitmap flag{64, 32};
    for (int y = 0; y < flag.height; ++y) {
        for (int x = 0; x < flag.width; ++x) {
            // Row 0 is the bottom one, so y >= 16 is the upper half. Three bytes are filled here
            // and the fourth, alpha, is set apart.
            std::fill_n(flag.At(x, y), 3, x < 32 && y >= 16 ? 255 : 0);
            flag.At(x, y)[3] = alpha;
        }
    }
    return flag;
}

// Names every white corner in one string, so a picture with two of them matches no single name.
// The threshold of 128 leaves room for what JPEG loses.
std::string WhiteCorners(const Bitmap& bitmap) {
    const int right = bitmap.width - 1, top = bitmap.height - 1;
    const auto name = [&](int x, int y, const char* corner) { return bitmap.At(x, y)[0] > 128 ? corner : ""; };
    return std::string{name(0, top, "top left")} + name(right, top, "top right") + name(0, 0, "bottom left") +
           name(right, 0, "bottom right");
}

Bytes WithOrientation(Bytes jpeg, std::uint8_t orientation) {
    const Bytes exif{0xFF, 0xE1, 0, 30, 'E', 'x',  'i', 'f', 0, 0, 'M', 'M', 0, 42,          0, 0,
                     0,    8,    0, 1,  1,   0x12, 0,   3,   0, 0, 0,   1,   0, orientation, 0, 0};
    // A JPEG has to begin with its two-byte start marker, so the block goes in right after it.
    jpeg.insert(jpeg.begin() + 2, exif.begin(), exif.end());
    return jpeg;
}

TEST(ImageCodec, PngIsLossless) {
    for (const Bitmap& flag : {Flag(), Flag(99)}) {
        EXPECT_EQ(ImageCodec::Decode(ImageCodec::EncodePng(flag))->rgba, flag.rgba);
    }
}

TEST(ImageCodec, APhotoIsTurnedUpright) {
    const char* corners[] = {"top left", "top right", "bottom right", "bottom left"};
    for (std::uint8_t orientation = 1; orientation <= 8; ++orientation) {
        const auto photo = ImageCodec::Decode(WithOrientation(ImageCodec::EncodeJpeg(Flag()), orientation));
        ASSERT_TRUE(photo) << photo.Reason();
        // Orientations 5 to 8 swap the sides. Orientation 6, for example, gives a width of 32 and
        // corner (6 - 1) % 4 = 1, the top right.
        EXPECT_EQ(photo->width, orientation <= 4 ? 64 : 32);
        EXPECT_EQ(WhiteCorners(*photo), corners[(orientation - 1) % 4]) << int{orientation};
    }
}

TEST(ImageCodec, TruncatedAndOversizedPicturesFail) {
    for (const Bytes& file : {ImageCodec::EncodePng(Flag()), ImageCodec::EncodeJpeg(Flag())}) {
        // Adding 24 to the size, rather than taking it from the file's, cannot wrap below zero.
        for (std::size_t size = 0; size + 24 < file.size(); size += 7) {
            EXPECT_FALSE(ImageCodec::Decode(std::span{file}.first(size))) << size << " of " << file.size();
        }
        // The limit applies to the longer side, here 64, and is inclusive.
        EXPECT_TRUE(ImageCodec::Decode(file, 64));
        EXPECT_FALSE(ImageCodec::Decode(file, 63));
    }
}

TEST(ImageCodec, ExrStartsWithItsMagicNumber) {
    const Bytes file = ImageCodec::EncodeExr(Flag());
    ASSERT_GT(file.size(), 300U);
    EXPECT_THAT(Bytes(file.begin(), file.begin() + 4), testing::ElementsAre(0x76, 0x2F, 0x31, 0x01));
}

}  // namespace
