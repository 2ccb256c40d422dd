/*
 * Builds time stamps, unique file names and a random seed from the system clock. The stamps share
 * one conversion to local time, while the seed works on the raw tick count. The unique names
 * extend the finest stamp with a random GUID, so two made within the same tick still differ in
 * practice.
 */
#include "foundation/time/UniversalDateTime.h"

#include <chrono>

#include <fmt/chrono.h>
#include <uuid/uuid.h>

#include "engine/core/Time.h"

namespace TarvanicStudios::Core::Formatting::UniversalDateTime {
namespace {

using Clock = std::chrono::system_clock;

std::tm Local(Clock::time_point time = Clock::now()) {
    return fmt::localtime(Clock::to_time_t(time));
}

}  // namespace

std::string GetTimeStamp_HMS_Frame() {
    return fmt::format("{:%H%M%S}_F{:06}", Local(), Kiln::Time::FrameCount());
}

std::string GetTimeStamp_Y_M_D_HMS_Frame() {
    return fmt::format("{:%Y_%m_%d_%H%M%S}_F{:06}", Local(), Kiln::Time::FrameCount());
}

std::string GetTimeStamp_YMD_HMS_Frame() {
    return fmt::format("{}_F{:06}", GetTimeStamp_YMD_HMS(), Kiln::Time::FrameCount());
}

std::string GetTimeStamp_YMD_HM() {
    return fmt::format("{:%Y%m%d_%H%M}", Local());
}

std::string GetTimeStamp_YMD_HMS() {
    return fmt::format("{:%Y%m%d_%H%M%S}", Local());
}

std::string GetTimeStamp_YMD_HMS_MS() {
    // Read once, so that the seconds and the fraction belong to the same instant.
    const Clock::time_point now = Clock::now();
    return fmt::format("{:%Y%m%d_%H%M%S}_{:04}", Local(now),
                       now.time_since_epoch() / std::chrono::microseconds(100) % 10000);
}

std::string GetTimeStamp_YMD_HMS_Dash() {
    return fmt::format("{:%Y%m%d-%H%M%S}", Local());
}

std::string GenerateUniqueFilename_DateGuid() {
    uuid_t guid;
    uuid_generate_random(guid);
    // The length includes the terminating zero that uuid_unparse_upper writes.
    char text[UUID_STR_LEN];
    uuid_unparse_upper(guid, text);
    return fmt::format("{}_{}", GetTimeStamp_YMD_HMS_MS(), text);
}

std::string GenerateUniqueFilename_ContextDateGuid(std::string_view context) {
    return fmt::format("{}_{}", context, GenerateUniqueFilename_DateGuid());
}

std::int32_t GetTimeForRandomSeed() {
    constexpr std::int64_t kTicksFromYearOneToEpoch = 621'355'968'000'000'000;
    // The cast keeps the low 32 bits, the part that changes fastest. The seed can therefore be
    // negative, and its values come round again after 2^32 ticks of 100 ns, about 7 minutes.
    return static_cast<std::int32_t>(kTicksFromYearOneToEpoch +
                                     Clock::now().time_since_epoch() / std::chrono::nanoseconds(100));
}

}  // namespace TarvanicStudios::Core::Formatting::UniversalDateTime
