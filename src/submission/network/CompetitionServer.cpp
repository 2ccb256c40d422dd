/*
 * Builds the server's addresses, makes and hashes entry identifiers, and judges replies. Server
 * and salts are read from the current configuration at each call.
 */
#include "submission/network/CompetitionServer.h"

#include <chrono>

#include <fmt/chrono.h>

#include "foundation/bytes/HasingFunctions.h"
#include "foundation/text/Text.h"
#include "settings/Configuration.h"

namespace Tarvanic::Orivale::Network::CompetitionServer {
namespace {

using TarvanicStudios::Collection::Mathematics::HasingFunctions::Construct_OBXMD5Hash;

std::string Url(std::string_view path) {
    const std::string& server = Configuration::Current().competitionServer;
    // An empty result, not a bare path, tells callers that there is no server.
    return server.empty() ? "" : fmt::format("{}{}", server, path);
}

}  // namespace

std::string InformationUrl() {
    return Url("/competitionInformation.php");
}

std::string SubmissionUrl() {
    return Url("/submitApp.php");
}

std::string NewEntryId(std::string_view email) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // The microseconds within the current second, from 0 to 999999. They are padded to six digits,
    // so 1234 becomes "001234", and they keep apart two entries made from one address in the same
    // second.
    const auto fraction = duration_cast<microseconds>(now - floor<seconds>(now)).count();
    return Construct_OBXMD5Hash(
        fmt::format("{0}{1:%F %T}.{2:06} {1:%z}", email, fmt::localtime(system_clock::to_time_t(now)), fraction));
}

std::string CheckHash(std::string_view entryId, std::string_view email) {
    const auto& salts = Configuration::Current().submissionSalts;
    // The order of the four parts is fixed by the server's own calculation; swapping any would
    // change the hash.
    return Construct_OBXMD5Hash(fmt::format("{}{}{}{}", entryId, salts[0], email, salts[1]));
}

bool IsAcceptance(std::string_view reply) {
    constexpr std::string_view kWord = "SUCCESS";
    const std::string upper = TarvanicStudios::Core::Text::ToUpper(reply);
    // Each occurrence is tried, since a refused one may precede a good one. In "UNSUCCESS,
    // SUCCESS" the match at 2 follows "UN" and is passed over, and the one at 11 is accepted.
    for (std::size_t at = upper.find(kWord); at != std::string::npos; at = upper.find(kWord, at + 1)) {
        if (!std::string_view{upper}.substr(0, at).ends_with("UN")) return true;
    }
    return false;
}

}  // namespace Tarvanic::Orivale::Network::CompetitionServer
