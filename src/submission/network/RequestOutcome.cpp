/*
 * Routes the four ways a request can end through one closing step, so that the caller deals with a
 * single handler and a flag. The caller still has to fill the form of the returned client and
 * start the request.
 */
#include "submission/network/RequestOutcome.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Tarvanic::Orivale::Network {
namespace {

constexpr const char* kDisposed = "Request Disposed!";
constexpr const char* kTimedOut = "Request Timed Out";

}  // namespace

WWWClient& AddSingleUseClient(Kiln::SceneObject& owner, FailureLogPrefixes prefixes, const OutcomeHandler& handler) {
    auto& client = owner.AddComponent<WWWClient>();
    const auto finish = [&client, handler](bool answered, const std::string& message) {
        Kiln::DestroyNow(client);
        handler(answered, message);
    };
    // The callbacks run after this function has returned, so they copy what they use. Of the
    // prefixes only the pointers are copied: the texts must outlive the request, as string
    // literals do.
    client.SetOnDone([=](const Kiln::HttpRequest& request) { finish(true, request.Text()); });
    client.SetOnFail([=](const Kiln::HttpRequest& request) {
        Kiln::Log::Error("{} FAILURE: Response: {}\nURL: {}", prefixes.failed, request.Error(), request.Url());
        finish(false, request.Error());
    });
    // This callback and the next receive only the address, without a request to ask for an error,
    // hence the fixed messages.
    client.SetOnDisposed([=](const std::string& url) {
        Kiln::Log::Warning("{} FAILURE: Disposed! Response: {}\nURL: {}", prefixes.disposed, kDisposed, url);
        finish(false, kDisposed);
    });
    client.SetOnTimedOut([=](const std::string& url) {
        Kiln::Log::Warning("{} FAILURE: Response: {}\nURL: {}", prefixes.timedOut, kTimedOut, url);
        finish(false, kTimedOut);
    });
    return client;
}

}  // namespace Tarvanic::Orivale::Network
