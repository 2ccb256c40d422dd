#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What the engine and the device report about themselves. The device's identifier is never part of it.
namespace TarvanicStudios::Core::KilnSupport::KilnCapabilitiesInfo {

/// Captions and values, in the order of the report.
using Section = std::vector<std::pair<std::string, std::string>>;

Section GetKilnInfo();
Section GetQualitySettings();
Section GetResolutions();
Section GetDataPaths();
Section GetDeviceInfo();
Section GetGPUInfo();
Section GetGraphicsInfo();
Section GetExternalDeviceInfo();
std::vector<std::string> GetCompileDefines();

/// Separated by semicolons, without quoting.
std::string ExportCapabilitiesToCSV();
std::string ExportCapabilitiesToConsole();
/// The formats are those of one entry: {0} is the caption or list item, {1} the value.
std::string ExportCapabilitiesToFormat(std::string_view formatDict, std::string_view formatList,
                                       std::string_view formatPaths);
std::string ExportDictionaryToFormat(const Section& dict, std::string_view name, std::string_view format);
std::string ExportListToFormat(const std::vector<std::string>& list, std::string_view name, std::string_view format);

}  // namespace TarvanicStudios::Core::KilnSupport::KilnCapabilitiesInfo
