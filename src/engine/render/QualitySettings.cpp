/*
 * Provides the single shared settings object and the fixed table of shadow levels that its `level`
 * indexes.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>

#include "engine/core/Static.h"

namespace Kiln {
namespace {

// The position in this table is the level number, so reordering it changes what a stored level
// means.
constexpr std::array<QualityLevel, 9> kLevels{{
    {"None", 0, false},
    {"HardLow", 256, false},
    {"HardMidium", 512, false},
    {"HardHigh", 1024, false},
    {"HardExtreme", 2048, false},
    {"SoftLow", 256, true},
    {"SoftMidium", 512, true},
    {"SoftHigh", 1024, true},
    {"SoftVeryHigh", 2048, true},
}};

Static<QualitySettings> s_Settings;

}  // namespace

QualitySettings& QualitySettings::Get() {
    return *s_Settings;
}

std::span<const QualityLevel> QualitySettings::Levels() {
    return kLevels;
}

const QualityLevel& QualitySettings::CurrentLevel() const {
    // Level 12 gives the last entry, 8, and level -3 gives the first.
    return kLevels[std::clamp<int>(level, 0, kLevels.size() - 1)];
}

}  // namespace Kiln
