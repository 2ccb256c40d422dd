/*
 * Answers from the window and from the description of the current device, asking both afresh on
 * each call. For a mobile device the window stands for the whole display, so its size is the
 * resolution, no other modes are listed and full screen is not requested.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Device.h"
#include "engine/platform/desktop/Window.h"

namespace Kiln::Screen {

int Width() {
    return Window::Current().PixelSize().x;
}

int Height() {
    return Window::Current().PixelSize().y;
}

Vector2 Size() {
    return Window::Current().PixelSize();
}

float Dpi() {
    const float inches = Device::Current().screenHeightInches;
    // A height of 1920 pixels on a device 5 inches high gives 384; without a known height the real
    // display decides.
    return inches > 0 ? Size().y / inches : Window::Current().DisplayDpi();
}

Rect SafeArea() {
    const ScreenInsets& insets = Device::Current().insets;
    // Insets are fractions of the screen: a top inset of 0.05 on 2000 pixels ends the area at
    // 1900.
    return Rect::FromMinMax(glm::round(Vector2{insets.left, insets.bottom} * Size()),
                            glm::round((1.0F - Vector2{insets.right, insets.top}) * Size()));
}

Resolution CurrentResolution() {
    Resolution mode = Window::Current().DisplayMode();
    // The window is the whole display of the device that it poses as.
    if (Device::Current().IsMobile()) mode = {Width(), Height(), mode.refreshRate};
    return mode;
}

std::vector<Resolution> Resolutions() {
    return Device::Current().IsMobile() ? std::vector<Resolution>{} : Window::Current().DisplayModes();
}

bool IsFullScreen() {
    return Window::Current().IsFullScreen();
}

void SetResolution(int width, int height, bool fullScreen) {
    Window::Current().RequestSize(glm::max(Vector2Int{width, height}, Window::kLeastSize),
                                  fullScreen && !Device::Current().IsMobile());
}

}  // namespace Kiln::Screen
