/*
 * Describes the machine from what the kernel and SDL report, and derives the simulated devices
 * from that. Desktop fills in a Device, with ReadLocale for the language; Phone and Tablet go
 * through Mobile, which starts from Desktop and overrides the screen, memory and model. Current
 * prefers the running platform's description and falls back to this machine's.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/platform/Platform.h"

namespace Kiln {
namespace {

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"ar", "Arabic"},  {"bg", "Bulgarian"},  {"ca", "Catalan"},  {"cs", "Czech"},     {"da", "Danish"},
    {"de", "German"},  {"el", "Greek"},      {"en", "English"},  {"es", "Spanish"},   {"fi", "Finnish"},
    {"fr", "French"},  {"he", "Hebrew"},     {"hi", "Hindi"},    {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},   {"nb", "Norwegian"}, {"nl", "Dutch"},
    {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},   {"sk", "Slovak"},
    {"sv", "Swedish"}, {"th", "Thai"},       {"tr", "Turkish"},  {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"zh", "Chinese"},
};

/// The value of the first "key : value" line of the kernel's processor report.
std::string ProcessorFact(std::string_view key) {
    std::ifstream report{"/proc/cpuinfo"};
    for (std::string line; std::getline(report, line);) {
        const std::size_t colon = line.find(": ");
        // Matches by prefix, so a key must be long enough to tell lines apart: "model" alone would
        // stop at the first line that starts with it.
        if (line.starts_with(key) && colon != std::string::npos) return line.substr(colon + 2);
    }
    // A missing report or key gives an empty string, which atoi in Desktop turns into 0 megahertz.
    return {};
}

void ReadLocale(Device& device) {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred{SDL_GetPreferredLocales(), SDL_free};
    // Without a usable language the defaults of Device stay as they are: en, US and English.
    if (!preferred || !preferred->language || std::string_view{preferred->language}.size() < 2) return;
    device.languageCode = preferred->language;
    // A language without a country clears the default, so that "de" is not left paired with US.
    device.regionCode = preferred->country ? preferred->country : "";
    const auto* known =
        std::ranges::find_if(kLanguages, [&](auto& entry) { return entry.first == device.languageCode; });
    device.languageName = known == std::end(kLanguages) ? "Unknown" : known->second;
}

Device Mobile(PlatformKind kind, std::string model, float heightInches, int memoryMegabytes) {
    // Name, operating system, processor and language stay those of the real machine.
    Device device = Device::Desktop();
    device.kind = kind;
    device.model = std::move(model);
    device.screenHeightInches = heightInches;
    device.systemMemoryMegabytes = memoryMegabytes;
    // Worked out again, because Desktop derived it from the real memory: 3072 gives 768.
    device.graphicsMemoryMegabytes = memoryMegabytes / 4;
    return device;
}

}  // namespace

std::string ToString(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::MacEditor: return "MacEditor";
        case PlatformKind::MacPlayer: return "MacPlayer";
        case PlatformKind::WindowsPlayer: return "WindowsPlayer";
        case PlatformKind::WindowsEditor: return "WindowsEditor";
        case PlatformKind::IPhonePlayer: return "IPhonePlayer";
        case PlatformKind::AndroidPlayer: return "AndroidPlayer";
        case PlatformKind::LinuxPlayer: return "LinuxPlayer";
        case PlatformKind::WebPlayer: return "WebPlayer";
    }
    // Reached by a number that matches no enumerator, such as 5, which gives "5".
    return std::to_string(static_cast<int>(kind));
}

const Device& Device::Current() {
    // Built once, on the first call, even when a platform is running.
    static const Device kThisMachine = Desktop();
    return Platform::Find() ? Platform::Current().Description() : kThisMachine;
}

Device Device::Desktop() {
    utsname system{};
    uname(&system);
    Device device;
    device.name = system.nodename;
    device.model = fmt::format("Desktop ({})", system.machine);
    device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    device.processor = ProcessorFact("model name");
    device.processorCores = SDL_GetCPUCount();
    // The fraction is cut off: "2400.000" gives 2400.
    device.processorMegahertz = std::atoi(ProcessorFact("cpu MHz").c_str());
    device.systemMemoryMegabytes = SDL_GetSystemRAM();
    device.graphicsMemoryMegabytes = device.systemMemoryMegabytes / 4;
    ReadLocale(device);
    return device;
}

Device Device::Phone() {
    Device phone = Mobile(PlatformKind::AndroidPlayer, "Simulated phone", 2.8f, 3072);
    phone.insets.left = 0.04f;
    return phone;
}

Device Device::Tablet() {
    return Mobile(PlatformKind::IPhonePlayer, "Simulated tablet", 5.8f, 4096);
}

}  // namespace Kiln
