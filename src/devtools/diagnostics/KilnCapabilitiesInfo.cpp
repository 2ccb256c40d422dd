/*
 * Collects facts about the engine, screen, paths, device and graphics as sections of captions and
 * values, and renders them as one text. Each getter builds its section afresh from the engine's
 * current state, and nothing is kept between calls. The export methods gather the sections in a
 * fixed order and differ only in the format strings they pass down. Rows that have no source in
 * the engine carry a fixed text, so the report keeps its shape.
 */
#include "devtools/diagnostics/KilnCapabilitiesInfo.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "devtools/diagnostics/DisplayText.h"
#include "devtools/diagnostics/TextureFormatInfo.h"
#include "engine/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/scene/Scene.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Core::KilnSupport::KilnCapabilitiesInfo {
namespace {

using std::to_string;

// Fixed texts for rows whose value is not looked up.
constexpr const char* kNoWebPlayer = "Obsolete - The web player was removed";
constexpr const char* kAlwaysTrue = "Obsolete (5.5) - Always returns true";
constexpr const char* kNotReported = "Not reported by GL";

std::string Describe(const Kiln::Resolution& resolution) {
    return fmt::format("{} x {} @{}hz", resolution.width, resolution.height, resolution.refreshRate);
}

std::string Heading(std::string_view name) {
    return Text::ToUpper(name) + '\n';
}

// Adds a row per format saying whether this device supports it. The prefix keeps apart the formats
// that occur in both tables, as in "Render: R8" and "Texture: R8".
void AddFormats(Section& section, std::string_view prefix, auto formats, const Kiln::GraphicsDevice& gpu) {
    for (const auto& facts : formats) {
        section.emplace_back(fmt::format("{}: {}", prefix, facts.name),
                             DisplayText(TextureFormatInfo::IsAvailable(facts.extension, gpu)));
    }
}

}  // namespace

Section GetKilnInfo() {
    const Kiln::Device& device = Kiln::Device::Current();
    const std::vector<std::string> scenes = Kiln::Scenes::Names();
    // The position counts from 0, so the first of five scenes shows as 0/5. A current scene
    // missing from the list gives the list's size, here 5/5.
    const auto sceneIndex = std::ranges::find(scenes, Kiln::Scenes::Current()) - scenes.begin();
    return {{"Kiln Version", kKilnVersion},
            {"Platform", ToString(device.kind)},
            {"Platform ID", to_string(static_cast<int>(device.kind))},
            {"Language", device.languageName},
            {"WebSecurityEnabled", kNoWebPlayer},
            {"IsWebPlayer", kNoWebPlayer},
            {"IsMobilePlatform", DisplayText(device.IsMobile())},
            {"TargetFramerate", to_string(Kiln::Application::TargetFrameRate())},
            {"LoadedLevel", Kiln::Scenes::Current()},
            {"LoadedIndex", fmt::format("{}/{}", sceneIndex, scenes.size())}};
}

Section GetQualitySettings() {
    Section section{{"Current Quality", std::string(Kiln::QualitySettings::Get().CurrentLevel().name)}};
    // The captions of these rows are the level indices, counted from 0 in the engine's order.
    for (int index = 0; const auto& level : Kiln::QualitySettings::Levels()) {
        section.emplace_back(to_string(index++), level.name);
    }
    return section;
}

Section GetResolutions() {
    namespace Screen = Kiln::Screen;
    Section section{{"Screen Resolution", fmt::format("{} x {}", Screen::Width(), Screen::Height())},
                    {"Current Resolution", Describe(Screen::CurrentResolution())},
                    {"DPI", fmt::to_string(Screen::Dpi())}};
    // The number of these rows depends on the device, so later rows have no fixed position in the
    // section.
    for (int index = 0; const auto& resolution : Screen::Resolutions()) {
        section.emplace_back(fmt::format("Resolution: {}", index++), Describe(resolution));
    }
    section.emplace_back("Screen SafeArea", DisplayText(Screen::SafeArea()));
    return section;
}

Section GetDataPaths() {
    return {{"ApplicationDataPath", Kiln::Paths::Program()},
            {"TemporaryCachePath", Kiln::Paths::TemporaryCache()},
            {"PersistentDataPath", Kiln::Paths::PersistentData()},
            {"StreamingAssetsPath", Kiln::Paths::Assets()},
            {"AbsoluteURL", ""},
            {"SrcValue", kNoWebPlayer},
            {"WebSecurityEnabled", kNoWebPlayer}};
}

// The values carry no units: frequency is in megahertz and memory in megabytes. Device type and
// multitouch both follow from whether the device is mobile and are not measured separately.
Section GetDeviceInfo() {
    const Kiln::Device& device = Kiln::Device::Current();
    // A fixed word fills this row, and no identifier is read to make it.
    return {{"Device UniqueID", "Excluded"},
            {"OperatingSystem", device.operatingSystem},
            {"ProcessorType", device.processor},
            {"ProcessorFrequency", to_string(device.processorMegahertz)},
            {"ProcessorCores", to_string(device.processorCores)},
            {"System Memory", to_string(device.systemMemoryMegabytes)},
            {"Device Name", device.name},
            {"Device Model", device.model},
            {"Device Type", device.IsMobile() ? "Handheld" : "Desktop"},
            // The platform layer offers no sensors.
            {"Accelerometer", "False"},
            {"Gyroscope", "False"},
            {"Location", "False"},
            {"Vibration", "False"},
            {"Net Reachability", Kiln::Platform::Current().IsNetworkReachable() ? "Reachable" : "NotReachable"},
            {"Multitouch", DisplayText(device.IsMobile())},
            {"IsLittleEndian", DisplayText(std::endian::native == std::endian::little)}};
}

Section GetGPUInfo() {
    const Kiln::GraphicsDevice gpu = Kiln::GraphicsDevice::Query();
    // The memory figure comes from the device record and not from the graphics query, which is why
    // it is marked as assumed.
    return {{"Graphics Name", gpu.name},
            {"Graphics DeviceID", kNotReported},
            {"Graphics Vendor", gpu.vendor},
            {"Graphics VendorID", kNotReported},
            {"Graphics Version", gpu.version},
            {"Graphics Memory", fmt::format("{} (assumed)", Kiln::Device::Current().graphicsMemoryMegabytes)},
            {"Graphics Type", "OpenGL ES 3"},
            {"Graphics Threaded", "False"}};
}

Section GetGraphicsInfo() {
    const Kiln::GraphicsDevice gpu = Kiln::GraphicsDevice::Query();
    // Levels are written as two digits, so 30 stands for OpenGL ES 3.0. Several features share
    // this one answer, while compute shaders need 31: a device at level 30 shows True for
    // instancing and False for compute.
    const std::string inEs3 = DisplayText(gpu.level >= 30);
    Section section{{"ShaderLevel", to_string(gpu.level)},
                    {"3D Textures", inEs3},
                    {"Compute Shaders", DisplayText(gpu.level >= 31)},
                    {"ImageEffects", inEs3},
                    {"Instancing", inEs3},
                    {"Raw Shadow Depth", inEs3},
                    {"Shadows", inEs3},
                    {"SparseTextures", DisplayText(gpu.extensions.contains("GL_EXT_sparse_texture"))},
                    {"Stencil", kAlwaysTrue},
                    {"RenderTextures", kAlwaysTrue},
                    {"RenderMaxTargets", to_string(gpu.maxRenderTargets)},
                    {"Render To Cubemap", inEs3},
                    {"MaxTextureSize", to_string(gpu.maxTextureSize)},
                    {"Non Power-of-2", "Full"}};
    // One query of the graphics device serves the rows above and both format tables.
    AddFormats(section, "Render", TextureFormatInfo::RenderTextureFormats(), gpu);
    AddFormats(section, "Texture", TextureFormatInfo::TextureFormats(), gpu);
    return section;
}

Section GetExternalDeviceInfo() {
    return {{"Devices", "Ignored to avoid being added to manifest"}};
}

// Chosen while running, from the device's kind, and not by the preprocessor. Kinds other than the
// Android and iPhone players, the web player included, report "KILN_STANDALONE".
std::vector<std::string> GetCompileDefines() {
    const Kiln::PlatformKind kind = Kiln::Device::Current().kind;
    return {kind == Kiln::PlatformKind::AndroidPlayer  ? "KILN_ANDROID"
            : kind == Kiln::PlatformKind::IPhonePlayer ? "KILN_IOS"
                                                       : "KILN_STANDALONE",
            "KILN_AHEAD_OF_TIME"};
}

std::string ExportCapabilitiesToCSV() {
    // The leading semicolon of the list format leaves the caption column empty, so that list items
    // line up with the values.
    return ExportCapabilitiesToFormat("{0};{1}\n", ";{0}\n", "{0};{1}\n");
}

std::string ExportCapabilitiesToConsole() {
    // Captions are padded to 24 characters, and a longer one is not cut but runs straight into its
    // value. Paths get a line of their own below the caption because they can be long.
    return ExportCapabilitiesToFormat("{0:<24}{1}\n", " {0}\n", "{0}\n{1}\n");
}

// Only the data paths use formatPaths, and only the compile defines use formatList. The order of
// the terms is the order of the report.
std::string ExportCapabilitiesToFormat(std::string_view formatDict, std::string_view formatList,
                                       std::string_view formatPaths) {
    return ExportDictionaryToFormat(GetKilnInfo(), "KilnInfo", formatDict) +
           ExportDictionaryToFormat(GetQualitySettings(), "QualitySettings", formatDict) +
           ExportDictionaryToFormat(GetResolutions(), "Resolutions", formatDict) +
           ExportDictionaryToFormat(GetDataPaths(), "DataPaths", formatPaths) +
           ExportDictionaryToFormat(GetDeviceInfo(), "DeviceInfo", formatDict) +
           ExportDictionaryToFormat(GetGPUInfo(), "GPU Info", formatDict) +
           ExportDictionaryToFormat(GetGraphicsInfo(), "GraphicsInfo", formatDict) +
           ExportDictionaryToFormat(GetExternalDeviceInfo(), "ExternalDeviceInfo", formatDict) +
           ExportListToFormat(GetCompileDefines(), "CompileDefines", formatList);
}

// The format is applied once per row and has to bring its own line break. It is read at run time,
// so a malformed one, or one asking for {2}, makes fmt throw instead of failing to compile. An
// empty section still gives its heading and the blank line that ends it.
std::string ExportDictionaryToFormat(const Section& dict, std::string_view name, std::string_view format) {
    std::string text = Heading(name);
    for (const auto& [key, value] : dict) text += fmt::format(fmt::runtime(format), key, value);
    return text + '\n';
}

// Each item is the only argument, so a format that mentions {1} throws here. Unlike a section, the
// list ends without a blank line.
std::string ExportListToFormat(const std::vector<std::string>& list, std::string_view name, std::string_view format) {
    std::string text = Heading(name);
    for (const std::string& item : list) text += fmt::format(fmt::runtime(format), item);
    return text;
}

}  // namespace TarvanicStudios::Core::KilnSupport::KilnCapabilitiesInfo
