#pragma once

#include <functional>
#include <string>

#include "submission/network/WWWClient.h"

namespace Tarvanic::Orivale::Network {

using TarvanicStudios::Features::Networking::WWWClient;

/// How the log line begins for each way in which a request can come to nothing.
struct FailureLogPrefixes {
    const char* failed;
    const char* disposed;
    const char* timedOut;
};

/// Gets the reply when the server answered, and otherwise what went wrong.
using OutcomeHandler = std::function<void(bool answered, const std::string& message)>;

/// Adds a client to `owner` whose four outcomes all end alike: a failure is logged, the client is destroyed, and
/// `handler` is called.
WWWClient& AddSingleUseClient(Kiln::SceneObject& owner, FailureLogPrefixes prefixes, const OutcomeHandler& handler);

}  // namespace Tarvanic::Orivale::Network
