/*
 * Answers density and size queries from one table that the device enum indexes directly, so the
 * rows must keep the enum's order.
 */
#include "ui/scaling/PixelsPerInchLookUp.h"

#include <array>

#include "engine/platform/Screen.h"

namespace Tarvanic::Orivale::UI::Layout::PixelsPerInchLookUp {
namespace {

struct Display {
    float pixelsPerInch;
    Kiln::Vector2 size;
};

/// By `ePPIPerDevice`.
constexpr std::array<Display, 13> kDisplays{{
    {96, {0, 0}},
    {132, {1024, 768}},
    {264, {2048, 1536}},
    {264, {2732, 2048}},
    {326, {960, 640}},
    {416, {2208, 1242}},
    {326, {1334, 750}},
    {401, {1920, 1080}},
    {458, {2688, 1242}},
    {323, {1920, 1200}},
    {300, {2560, 1600}},
    {326, {1280, 720}},
    {270, {1600, 720}},
}};

// An index of 13 or more lies past the 13 rows and takes the fallback instead of reading beyond
// the array.
Display DisplayOf(ePPIPerDevice device) {
    const auto index = static_cast<std::size_t>(device);
    return index < kDisplays.size() ? kDisplays[index] : Display{100, {1024, 768}};
}

}  // namespace

float GetPixelsPerInch(ePPIPerDevice device) {
    return DisplayOf(device).pixelsPerInch;
}

// The desktop never reaches the table here, so its size follows the running screen.
Kiln::Vector2 GetDeviceSize(ePPIPerDevice device) {
    return device == ePPIPerDevice::desktop ? Kiln::Screen::Size() : DisplayOf(device).size;
}

}  // namespace Tarvanic::Orivale::UI::Layout::PixelsPerInchLookUp
