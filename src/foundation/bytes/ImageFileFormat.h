#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Kiln {
struct Bitmap;
}

namespace TarvanicStudios::Core {

enum class ImageFileFormat { PNG, JPG, EXR };

namespace ImageFileFormatHelpers {

/// Only JPG has a quality. A value that is no format gives no bytes.
std::vector<std::uint8_t> EncodeTextureToBytes(const Kiln::Bitmap& picture, ImageFileFormat format, int quality);

/// Without a dot. These two throw `std::logic_error` for a value that is no format.
std::string GetFileFormatExtension(ImageFileFormat format);
void GetFileFormatDefinitions(ImageFileFormat format, std::string& mimeType, std::string& extension);

}  // namespace ImageFileFormatHelpers

}  // namespace TarvanicStudios::Core
