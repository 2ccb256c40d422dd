#include "devtools/upload/UploadAccount.h"

#include "foundation/bytes/Base64.h"
#include "settings/CustomSettings.h"
#include "submission/network/WWWClient.h"

namespace TarvanicStudios::Features::Networking {

void UploadAccount::Identify(WWWClient& request, std::string_view url) const {
    request.AddField("Registration", "OBXDesigner");
    request.AddField("UniqueID", ApplicationSettings::CustomSettings::uniqueDeviceIDCurrent());
    // The slash ends the host's name, so that a longer name cannot pass for it.
    const bool isOwnServer = !server.empty() && url.starts_with(server.ends_with('/') ? server : server + '/');
    const std::string login = isOwnServer ? userName + ':' + password : ":";
    request.AddHeader("Authorization",
                      "Basic " + Core::Base64::Encode(std::vector<std::uint8_t>(login.begin(), login.end())));
}

}  // namespace TarvanicStudios::Features::Networking
