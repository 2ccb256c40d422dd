#pragma once

#include <string>
#include <string_view>

namespace TarvanicStudios::Features::ApplicationSettings {

/// Which build this is.
struct BundleIdentityAsset {
    std::string ProductName = "Unknown";
    std::string BundleVersion = "Unknown";  ///< Up to four dotted numbers.
    std::string BuildDate = "Unknown";
    std::string KilnVersion = "Unknown";
    std::string DisplayVersion = "Unknown";

    /// The display version, followed on Android by "-" and the API level.
    std::string FullDisplayVersion() const;
    /// The Android API level; empty on other platforms.
    static std::string getSDKInt();

    bool IsBundleVersionGEqualThan(std::string_view targetVersion) const;
    bool IsBundleVersionGreaterThan(std::string_view targetVersion) const;
    std::string CompareBundleVersions(std::string_view targetVersion) const;

    // These log comparison reports.

    void ValidateCompareBundleVersions(std::string_view targetVersion) const;
    void ValidateSematicVersionExplicit() const;
    void ValidateSematicVersionTests() const;
};

}  // namespace TarvanicStudios::Features::ApplicationSettings
