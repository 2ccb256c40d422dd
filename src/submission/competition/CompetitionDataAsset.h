#pragma once

#include <cstdint>
#include <string>

namespace Tarvanic::Orivale::Network {

/// What is known of the competition. The defaults are the status before any reply: closed.
struct CompetitionStatus {
    bool m_CompetitionActive = false;
    std::string m_CompetitionYear = "Unknown";
    std::string m_CompetitionStart = "Unknown";
    std::string m_CompetitionEnd = "Unknown";
    std::int32_t m_CompetitionHoursLeft = -1;  ///< -1 when there is no value.
    std::string m_MinimumAppVersion = "0.0.0.0";
    bool m_TestingModeActive = false;
};

/// A competition status kept as an asset, with sample values.
struct CompetitionDataAsset : CompetitionStatus {
    CompetitionDataAsset()
        : CompetitionStatus{.m_CompetitionYear = "1970",
                            .m_CompetitionStart = "17:00 (GMT) 7th October 1970",
                            .m_CompetitionEnd = "12:00 (GMT) 4th January 1971",
                            .m_CompetitionHoursLeft = 0} {}

    void ResetToDefault() { static_cast<CompetitionStatus&>(*this) = {}; }
};

}  // namespace Tarvanic::Orivale::Network
