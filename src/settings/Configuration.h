#pragma once

#include <array>
#include <string>
#include <string_view>

/// What belongs to a deployment and not to a user: the shipped `config.json`, overridden key by key by an optional one
/// in the data folder. It is never written, and its salts and password are never logged.
struct Configuration {
    /// Read at first use. A malformed file is reported and counts for nothing.
    static const Configuration& Current();

    /// The full address for an upload setting that may be only a path on `uploadServer`. Empty when it is such a path
    /// and there is no server.
    std::string UploadAddress(std::string_view setting) const;

    /// Base addresses have no final slash, and are empty where there is no such server.
    std::string competitionServer;
    std::array<std::string, 2> submissionSalts;

    std::string uploadServer;
    std::string uploadUser;
    std::string uploadPassword;

    /// The base address of the organisation's pages.
    std::string webSite;
    std::string downloadLink;
    std::string facebookPage;
    std::string twitterPage;
    std::string instagramPage;
};
