#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Stamps of the local time for names and log lines. A frame suffix is "_F" and the frame count in six digits or more.
namespace TarvanicStudios::Core::Formatting::UniversalDateTime {

std::string GetTimeStamp_HMS_Frame();        ///< 142530_F000042
std::string GetTimeStamp_Y_M_D_HMS_Frame();  ///< 2025_03_09_142530_F000042
std::string GetTimeStamp_YMD_HMS_Frame();    ///< 20250309_142530_F000042
std::string GetTimeStamp_YMD_HM();           ///< 20250309_1425
std::string GetTimeStamp_YMD_HMS();          ///< 20250309_142530
std::string GetTimeStamp_YMD_HMS_MS();       ///< 20250309_142530_1234
std::string GetTimeStamp_YMD_HMS_Dash();     ///< 20250309-142530

/// The finest stamp, an underscore and a new GUID in upper case.
std::string GenerateUniqueFilename_DateGuid();
std::string GenerateUniqueFilename_ContextDateGuid(std::string_view context);
std::int32_t GetTimeForRandomSeed();

}  // namespace TarvanicStudios::Core::Formatting::UniversalDateTime
