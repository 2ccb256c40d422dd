#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TarvanicStudios::Features::Networking {
class WWWClient;
}

namespace Tarvanic::Orivale::Network {

/// What the wizard asks beyond a name and an address.
struct EntrantProfile {
    std::string age;
    std::string country;
    std::string gender;
    std::string genderSelf;
};

/// The content of one submission form. What is empty or absent below `design` is left out of it.
struct CompetitionEntry {
    std::string email;
    std::string firstName;
    std::string id;
    std::string hash;
    std::string design;  ///< The design file as Base64.
    std::optional<EntrantProfile> profile;
    std::vector<std::uint8_t> snapshot;  ///< JPEG
    std::string description;
    std::vector<std::uint8_t> photo;  ///< JPEG

    /// The only test of an address is for an at sign.
    static bool IsContactComplete(const std::string& name, const std::string& address) {
        return !name.empty() && address.find('@') != std::string::npos;
    }

    /// Gives the entry a new identifier and its check hash.
    void Sign();
    /// Adds the parts in the order that the server relies on.
    void AddTo(TarvanicStudios::Features::Networking::WWWClient& client) const;
};

}  // namespace Tarvanic::Orivale::Network
