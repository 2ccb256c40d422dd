#pragma once

#include <cstdint>
#include <string>

namespace Kiln {

/// The kinds of platform. Design files record these numbers.
enum class PlatformKind : std::uint8_t {
    MacEditor = 0,
    MacPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    AndroidPlayer = 11,
    LinuxPlayer = 13,
    WebPlayer = 17,
};

/// The enumerator's name, or the number of a kind that has none.
std::string ToString(PlatformKind kind);

/// Margins of the screen that a notch or a system bar covers, as fractions of its width and height.
struct ScreenInsets {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};

/// What the program is told about the device it runs on.
struct Device {
    /// The device of the running platform.
    static const Device& Current();

    /// This machine, as it is.
    static Device Desktop();
    /// This machine posing as a small phone with a notch, held in landscape.
    static Device Phone();
    /// This machine posing as a ten-inch tablet.
    static Device Tablet();

    bool IsMobile() const { return kind == PlatformKind::IPhonePlayer || kind == PlatformKind::AndroidPlayer; }

    PlatformKind kind = PlatformKind::LinuxPlayer;
    std::string name;
    std::string model;
    std::string operatingSystem;
    int androidApiLevel = 33;  ///< Means nothing on other platforms.
    std::string processor;
    int processorCores = 1;
    int processorMegahertz = 0;
    int systemMemoryMegabytes = 0;
    /// GL ES cannot report this. It is assumed to be a quarter of the system memory, as shared graphics can take.
    int graphicsMemoryMegabytes = 0;

    /// When above 0 the window stands for a screen this high, whatever its size in pixels, and the DPI follows.
    float screenHeightInches = 0;
    ScreenInsets insets;

    std::string languageCode = "en";       ///< ISO 639-1
    std::string regionCode = "US";         ///< ISO 3166-1
    std::string languageName = "English";  ///< In English; "Unknown" for a rare one.
};

}  // namespace Kiln
