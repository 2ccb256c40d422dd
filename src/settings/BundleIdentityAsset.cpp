#include "settings/BundleIdentityAsset.h"

#include <utility>

#include "engine/platform/Device.h"
#include "foundation/text/SemanticVersionSimple.h"

namespace TarvanicStudios::Features::ApplicationSettings {

using Version = Core::Utilities::SemanticVersionSimple;

std::string BundleIdentityAsset::FullDisplayVersion() const {
    const std::string apiLevel = getSDKInt();
    return apiLevel.empty() ? DisplayVersion : DisplayVersion + "-" + apiLevel;
}

std::string BundleIdentityAsset::getSDKInt() {
    const Kiln::Device& device = Kiln::Device::Current();
    return device.kind == Kiln::PlatformKind::AndroidPlayer ? std::to_string(device.androidApiLevel) : "";
}

bool BundleIdentityAsset::IsBundleVersionGEqualThan(std::string_view targetVersion) const {
    return Version(BundleVersion).IsGEqualThan(Version(targetVersion));
}

bool BundleIdentityAsset::IsBundleVersionGreaterThan(std::string_view targetVersion) const {
    return Version(BundleVersion).IsGreaterThan(Version(targetVersion));
}

std::string BundleIdentityAsset::CompareBundleVersions(std::string_view targetVersion) const {
    return Version(BundleVersion).CompareToTarget(Version(targetVersion));
}

void BundleIdentityAsset::ValidateCompareBundleVersions(std::string_view targetVersion) const {
    Version::ValidationCheck(BundleVersion, targetVersion, "BundleVersion");
}

void BundleIdentityAsset::ValidateSematicVersionExplicit() const {
    ValidateCompareBundleVersions("2.2.0.0");
    Version::ValidationCheck("2.2.0", "2.0.1.0");
}

void BundleIdentityAsset::ValidateSematicVersionTests() const {
    for (const char* target :
         {"0.0.0.0", "1.0.0.0", "2.0.1.0", "2.0.3.0", "2.1.0.0", "2.1.5.0", "2.2.0.0", "2.3.0.0"}) {
        ValidateCompareBundleVersions(target);
    }
    constexpr std::pair<const char*, const char*> kPairs[] = {
        {"0.0.", "1.2."},       {"0.0.0.0", "1.2.3.4"}, {"1.2.3.4", "0.0.0.0"}, {"0.0.0.1", "1.0.0.0"},
        {"1.0.0.0", "0.0.0.1"}, {"1.2.3.4", "1.2.3.3"}, {"1.2.3.4", "1.2.2.4"}, {"2.3.0.2", "2.3.0.3"},
        {"2.1.0.0", "1.0.1.0"}, {"2.1.0", "2.0.3"},     {"2.1.0", "1.9.0"},     {"2.1.0", "2.1.3"},
        {"1.2.3.4", "1.2.3.4"}, {"2.3.0.0", "2.3.0.0"}, {"2.1.0", "2.1.0"},     {"2.1", "2.1"},
    };
    for (const auto& [source, target] : kPairs) Version::ValidationCheck(source, target);
}

}  // namespace TarvanicStudios::Features::ApplicationSettings
