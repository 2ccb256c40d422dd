#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/Bitmap.h"

namespace Kiln {

enum class PickSource { Album, Camera };

/// `Unavailable`: this device has no way to choose a picture.
enum class PickResult { Selected, Cancelled, Failed, Unavailable };
std::string_view ToString(PickResult result);

struct PickRequest {
    PickSource source = PickSource::Album;
    float scale = 1;  ///< Below 1 shrinks the picture.
    bool allowEditing = true;
    Vector2 anchor{};  ///< Where a pop-over points, in pixels from the top left.
};

/// Lets the user choose a picture.
namespace MediaPicker {

/// The bitmap is empty unless the result is `Selected`.
using Completion = std::function<void(PickResult, Bitmap)>;

bool HasCamera();

/// `completion` runs once, at the start of a later frame. A file that does not decode is a failed pick.
void Pick(const PickRequest& request, Completion completion);

}  // namespace MediaPicker
}  // namespace Kiln
