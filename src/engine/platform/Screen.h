#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace Kiln {

/// A mode of the display.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  ///< Hertz

    bool operator==(const Resolution&) const = default;
};

/// The surface that the program draws on. Sizes are real pixels, with the origin at the bottom left, and change only
/// between frames.
namespace Screen {

int Width();
int Height();
Vector2 Size();
float Dpi();

/// The part of the screen that no notch or system bar covers.
Rect SafeArea();

/// The mode that the display is in.
Resolution CurrentResolution();
/// The modes that the display offers, in ascending order.
std::vector<Resolution> Resolutions();

bool IsFullScreen();
/// Takes effect before the next frame.
void SetResolution(int width, int height, bool fullScreen);

}  // namespace Screen
}  // namespace Kiln
