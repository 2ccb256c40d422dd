#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "foundation/geometry/PlatonicTypes.h"

/// A design file is a header, then the info, thumbnail, material and atom sections, whose lengths the header gives.
/// From version 11 on it is little-endian and ends in an MD5 checksum; before that it is big-endian and has none.
namespace Tarvanic::Orivale::IO {

namespace DesignFormat {

inline constexpr std::string_view kIdentifier = "com.orivale.obz";
inline constexpr std::string_view kLegacyIdentifier = "OBX";
inline constexpr std::uint8_t kVersion = 17;
inline constexpr float kByteOrderProbe = 0.1f;
inline constexpr std::size_t kHeaderSize = 44;
inline constexpr std::size_t kInfoTextSize = 32;
inline constexpr std::size_t kAtomRecordSize = 45;
/// Of the whole file, taken with these last bytes set to zero.
inline constexpr std::size_t kChecksumSize = 16;
/// The oldest versions hold a square of raw RGB pixels, from the bottom row up, in place of a JPEG.
inline constexpr int kRawThumbnailEdge = 64;
inline constexpr int kRawThumbnailSize = kRawThumbnailEdge * kRawThumbnailEdge * 3;

}  // namespace DesignFormat

/// One atom as a file holds it. Parents come before their children, and the pose is local.
struct AtomRecord {
    Primitives::PlatonicTypes shape{};
    std::uint16_t saveID = 0;
    std::uint16_t parentSaveID = 0;  ///< 0 on the ground.
    std::uint8_t face = 0;
    std::uint8_t up = 0;
    std::uint8_t offset = 0;
    std::uint8_t rotation = 0;
    Kiln::Vector3 position;
    Kiln::Vector3 eulerAngles;
    Kiln::Vector3 scale;
};

}  // namespace Tarvanic::Orivale::IO
