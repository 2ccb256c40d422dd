/*
 * Forwards a pick to the current platform and turns the encoded file that comes back into a
 * bitmap, which `Scaled` shrinks to the requested scale and the size limit. A pick that was not
 * `Selected` skips decoding and reaches the caller with an empty bitmap.
 */
#include "engine/platform/MediaPicker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Platform.h"

namespace Kiln {
namespace {

/// Room for the largest photos of today's phones.
constexpr int kLargestPhoto = 16384;
/// A pick is shrunk to this, which every GPU can show as one texture.
constexpr float kLargestResult = 4096;

Bitmap Scaled(Bitmap photo, float scale) {
    const float longestEdge = static_cast<float>(std::max(photo.width, photo.height));
    // A scale of zero, below zero or NaN counts as 1. At scale 1 a photo of 8192 by 6144 gets 4096
    // / 8192 = 0.5 and becomes 4096 by 3072.
    scale = std::min(scale > 0 ? scale : 1, kLargestResult / longestEdge);
    if (scale >= 1) return photo;
    const auto scaled = [&](int edge) { return std::max(1, static_cast<int>(std::lround(edge * double{scale}))); };
    return photo.Resized(scaled(photo.width), scaled(photo.height));
}

}  // namespace

std::string_view ToString(PickResult result) {
    switch (result) {
        case PickResult::Selected: return "Selected";
        case PickResult::Cancelled: return "Cancelled";
        case PickResult::Unavailable: return "Unavailable";
        case PickResult::Failed: break;
    }
    return "Failed";
}

bool MediaPicker::HasCamera() {
    return Platform::Current().HasCamera();
}

void MediaPicker::Pick(const PickRequest& request, Completion completion) {
    // The scale is copied because `request` is a reference that may be gone when the platform
    // answers in a later frame.
    Platform::Current().PickImage(request, [scale = request.scale, completion = std::move(completion)](
                                               PickResult result, const std::vector<std::uint8_t>& file) {
        if (result != PickResult::Selected) return completion(result, {});
        Result<Bitmap> photo = ImageCodec::Decode(file, kLargestPhoto);
        if (photo) return completion(result, Scaled(std::move(*photo), scale));
        Log::Warning("MediaPicker: the chosen file cannot be used: {}", photo.Reason());
        completion(PickResult::Failed, {});
    });
}

}  // namespace Kiln
