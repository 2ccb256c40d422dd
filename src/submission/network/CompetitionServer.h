#pragma once

#include <string>
#include <string_view>

/// What the app and the competition server have agreed on. `docs/competition-server.md` tells it from the other side.
namespace Tarvanic::Orivale::Network::CompetitionServer {

/// Both are empty when no server is configured.
std::string InformationUrl();
std::string SubmissionUrl();

/// A new identifier for an entry: a hash of the address and the time.
std::string NewEntryId(std::string_view email);
/// The salted hash that the server recomputes from the identifier and the address.
std::string CheckHash(std::string_view entryId, std::string_view email);

/// Whether the reply to a submission holds the word "success", in any letter case, other than in "unsuccess".
bool IsAcceptance(std::string_view reply);

}  // namespace Tarvanic::Orivale::Network::CompetitionServer
