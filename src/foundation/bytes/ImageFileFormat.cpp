#include "foundation/bytes/ImageFileFormat.h"

#include <stdexcept>

#include "engine/platform/ImageCodec.h"
#include "foundation/text/EnumNames.h"

namespace TarvanicStudios::Core::ImageFileFormatHelpers {

std::vector<std::uint8_t> EncodeTextureToBytes(const Kiln::Bitmap& picture, ImageFileFormat format, int quality) {
    switch (format) {
        case ImageFileFormat::PNG: return Kiln::ImageCodec::EncodePng(picture);
        case ImageFileFormat::JPG: return Kiln::ImageCodec::EncodeJpeg(picture, quality);
        case ImageFileFormat::EXR: return Kiln::ImageCodec::EncodeExr(picture);
    }
    return {};
}

std::string GetFileFormatExtension(ImageFileFormat format) {
    switch (format) {
        case ImageFileFormat::PNG: return "png";
        case ImageFileFormat::JPG: return "jpg";
        case ImageFileFormat::EXR: return "exr";
    }
    throw std::logic_error("Unknown ImageFileFormat (" + EnumName(format) + ")");
}

void GetFileFormatDefinitions(ImageFileFormat format, std::string& mimeType, std::string& extension) {
    extension = GetFileFormatExtension(format);
    mimeType = format == ImageFileFormat::JPG ? "image/jpeg" : "image/" + extension;
}

}  // namespace TarvanicStudios::Core::ImageFileFormatHelpers
