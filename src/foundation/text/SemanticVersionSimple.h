#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace TarvanicStudios::Core::Utilities {

/// A version of four dotted numbers.
struct SemanticVersionSimple {
    SemanticVersionSimple(int major, int minor, int patch, int steps)
        : Major(major), Minor(minor), Patch(patch), Steps(steps) {}
    /// A part that is missing, or is not a number, counts as 0.
    explicit SemanticVersionSimple(std::string_view text);

    void ModifyVersion(int majorOffset, int minorOffset, int patchOffset, int stepOffset);

    auto operator<=>(const SemanticVersionSimple&) const = default;
    bool IsZero() const { return IsEqualTo({0, 0, 0, 0}); }
    bool IsEqualTo(const SemanticVersionSimple& target) const { return *this == target; }
    bool IsGreaterThan(const SemanticVersionSimple& target) const { return *this > target; }
    bool IsGEqualThan(const SemanticVersionSimple& target) const { return *this >= target; }
    bool IsLEqualThan(const SemanticVersionSimple& target) const { return *this <= target; }

    std::string ToString() const;
    /// A report of every comparison.
    std::string CompareToTarget(const SemanticVersionSimple& target) const;
    /// Logs that report for two texts.
    static void ValidationCheck(std::string_view sourceVersion, std::string_view targetVersion,
                                std::string_view sourceLabel = "SourceVersion");

    int Major = 0;
    int Minor = 0;
    int Patch = 0;
    int Steps = 0;
};

}  // namespace TarvanicStudios::Core::Utilities
