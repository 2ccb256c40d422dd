#pragma once

#include <string>
#include <string_view>

namespace TarvanicStudios::Features::Networking {

class WWWClient;

/// The deployment's upload server and the login there. It has no field table, so that no inspector can show it.
struct UploadAccount {
    /// Adds the fields and the header that every developer upload has. The login goes only to an address on `server`;
    /// any other gets an empty one.
    void Identify(WWWClient& request, std::string_view url) const;

    std::string server;
    std::string userName;
    std::string password;
};

}  // namespace TarvanicStudios::Features::Networking
