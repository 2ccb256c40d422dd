/*
 * Checks the byte-level helpers: numbers and text to bytes and back, MD5 digests, Base64 and image
 * format names. Expected values are written out in full, so a conversion that is wrong in both
 * directions can't pass by agreeing with itself. Reading functions take an offset by reference and
 * move it past what they have read, which lets calls follow one another through a buffer.
 */
#include <gmock/gmock.h>

#include "foundation/bytes/Base64.h"
#include "foundation/bytes/HasingFunctions.h"
#include "foundation/bytes/ImageFileFormat.h"
#include "foundation/bytes/TypeConverter.h"

namespace {

using namespace TarvanicStudios::Collection::Mathematics::HasingFunctions;
using namespace TarvanicStudios::Core;
using namespace TarvanicStudios::Features::TypeConverter;
using testing::ElementsAre;

TEST(TypeConverter, WritesEitherByteOrderAndReadsItBack) {
    const TypeConverterEndianLittle little;
    const TypeConverterEndianBig big;
    EXPECT_THAT(little.Convert_Float_To_Bytes(0.1F), ElementsAre(0xCD, 0xCC, 0xCC, 0x3D));
    EXPECT_THAT(big.Convert_Float_To_Bytes(0.1F), ElementsAre(0x3D, 0xCC, 0xCC, 0xCD));
    // 301 is 1 x 256 + 45, hence 0x01 and 0x2D.
    EXPECT_THAT(big.Convert_uShort_To_Bytes(301), ElementsAre(0x01, 0x2D));
    EXPECT_THAT(big.Convert_Double_To_Bytes(1), ElementsAre(0x3F, 0xF0, 0, 0, 0, 0, 0, 0));

    const auto vector = big.Convert_Vector3_To_Bytes({0.1F, -2, 3});
    // Byte order applies within each component: x still comes first, beginning with its high byte
    // 0x3D.
    EXPECT_EQ(vector[0], 0x3D) << "the components keep their order";
    std::size_t offset = 0;
    EXPECT_EQ(big.Convert_Bytes_To_Vector3(vector, offset), Kiln::Vector3(0.1F, -2, 3));
    // Three floats of four bytes each.
    EXPECT_EQ(offset, 12U);
}

TEST(TypeConverter, TextOutsideAsciiBecomesQuestionMarks) {
    // The "ë" takes two bytes in UTF-8 but gives one question mark, so the conversion goes by
    // character.
    EXPECT_THAT(TypeConverterBase::ConvertStringToByteArray("Zoë"), ElementsAre('Z', 'o', '?'));
    const std::vector<std::uint8_t> bytes{'x', 'a', 0xE9, 'b', 'y'};
    std::size_t offset = 1;
    // Reads three bytes from offset 1, which leaves out the "x" and "y" around them, and ends at 1
    // + 3 = 4.
    EXPECT_EQ(TypeConverterBase::ConvertByteArrayToString(bytes, offset, 3), "a?b");
    EXPECT_EQ(offset, 4U);
}

TEST(Hashes, MatchThePublishedDigestsInBothForms) {
    EXPECT_EQ(ConstructHash_MD5("a"), "0CC175B9C0F1B6A831C399E269772661");
    EXPECT_EQ(Construct_OBXMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    // Verification accepts a digest in lower case, although ConstructHash_MD5 writes it in upper
    // case.
    EXPECT_TRUE(VerifyHash_MD5("a", "0cc175b9c0f1b6a831c399e269772661"));
    EXPECT_FALSE(VerifyHash_MD5("b", "0cc175b9c0f1b6a831c399e269772661"));
}

TEST(Base64, HandlesEveryPaddingAndRefusesWhatIsNotBase64) {
    // One, two and three bytes need two, one and no padding signs.
    const std::pair<std::string_view, std::string_view> pairs[] = {{"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [plain, encoded] : pairs) {
        const std::vector<std::uint8_t> bytes{plain.begin(), plain.end()};
        EXPECT_EQ(Base64::Encode(bytes), encoded);
        EXPECT_EQ(Base64::Decode(encoded), bytes);
    }
    // In turn: a length that isn't a multiple of four, a sign outside the alphabet, padding
    // without data, a lone character whose six bits can't fill a byte, data after the padding, and
    // padding in the middle.
    for (const char* bad : {"Zg=", "Z!==", "====", "Z===", "Zg==Zg==", "Z=g="})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(ImageFileFormat, NamesItsFormatsAndRefusesOthers) {
    std::string mimeType;
    std::string extension;
    ImageFileFormatHelpers::GetFileFormatDefinitions(ImageFileFormat::JPG, mimeType, extension);
    EXPECT_EQ(mimeType + " " + extension, "image/jpeg jpg");
    // The value 3 names no format and must be refused with its number in the message. It is
    // wrapped in a lambda because the matcher makes the call itself.
    EXPECT_THAT([] { ImageFileFormatHelpers::GetFileFormatExtension(ImageFileFormat{3}); },
                testing::ThrowsMessage<std::logic_error>("Unknown ImageFileFormat (3)"));
}

}  // namespace
