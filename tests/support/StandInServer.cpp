/*
 * Runs a real HTTP server on the loopback address in place of the competition server, recording
 * what arrives and giving answers that a test can set. The public class forwards to Listener,
 * which owns the socket, the serving thread and the shared state. A request passes through Handle,
 * which records it, picks a reply with ReplyTo and then sends, redirects, stalls or cuts it.
 * Handlers run on the server's threads while the test calls Answer and Requests, so one mutex
 * guards the replies, the requests and the stop flag.
 */
#include "support/StandInServer.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace {

constexpr const char* kHost = "127.0.0.1";

// Gives 32 lower-case hex digits. Each byte is padded to two, so 10 becomes "0a".
std::string Md5(const std::string& text) {
    unsigned char digest[16];
    EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::vector<StandInServer::FormPart> ReadForm(const httplib::ContentReader& read) {
    std::vector<StandInServer::FormPart> form;
    read(
        [&](const httplib::MultipartFormData& part) {
            // The content starts empty and is filled by the second callback, which may run several
            // times for one part. It can use the last element because a part's header is reported
            // before its bytes.
            form.push_back({part.name, "", part.filename, part.content_type});
            return true;
        },
        [&](const char* bytes, std::size_t count) {
            form.back().content.append(bytes, count);
            return true;
        });
    return form;
}

}  // namespace

class StandInServer::Listener {
public:
    Listener(int port, std::function<void(const Request&)> onRequest) : m_OnRequest(std::move(onRequest)) {
        // Closes each connection after one request, so that no idle connection keeps a server
        // thread busy.
        m_Server.set_keep_alive_max_count(1);
        m_Server.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { Handle(in, {}, out); });
        // With a content reader the body is left for the handler to read. Only multipart forms are
        // read here; other posts are recorded with an empty form.
        m_Server.Post(".*",
                      [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
                          Handle(in, in.is_multipart_form_data() ? ReadForm(read) : std::vector<FormPart>{}, out);
                      });
        // Port 0 takes any free port. Both ways of binding end in -1 on failure.
        m_Port = port == 0 ? m_Server.bind_to_any_port(kHost) : m_Server.bind_to_port(kHost, port) ? port : -1;
        if (m_Port < 0) throw std::runtime_error(fmt::format("Unable to listen on port {}", port));
        // Binding comes before the thread starts, so the port is known and a failure throws on the
        // caller's thread. The constructor then waits until the server runs, so that a client can
        // connect, and the destructor stop it, straight away.
        m_Thread = std::jthread{[this] { m_Server.listen_after_bind(); }};
        while (!m_Server.is_running()) std::this_thread::yield();
    }

    // Stalled handlers are woken before the server stops. Otherwise its thread would wait for them
    // to finish, and joining it would never end.
    ~Listener() {
        {
            const std::scoped_lock lock{m_Mutex};
            m_IsStopping = true;
        }
        m_Stopping.notify_all();
        m_Server.stop();
    }

    int Port() const { return m_Port; }

    // The reply holds for every later request to this path until another replaces it.
    void Answer(const std::string& path, Reply reply) {
        const std::scoped_lock lock{m_Mutex};
        m_Replies[path] = std::move(reply);
    }

    std::vector<Request> Requests() {
        const std::scoped_lock lock{m_Mutex};
        return m_Requests;
    }

private:
    // A reply set by the test wins over the built-in ones. Without one, a submission succeeds only
    // if its check hash is right. The caller must hold the mutex.
    Reply ReplyTo(const Request& request) const {
        if (const auto set = m_Replies.find(request.path); set != m_Replies.end()) return set->second;
        if (request.path == kInformationPath) return {Information{}.ToXml()};
        return {request.path != kSubmitPath || request.HasValidCheckHash() ? "SUCCESS" : "ERROR: wrong check hash"};
    }

    void Handle(const httplib::Request& in, std::vector<FormPart> form, httplib::Response& out) {
        const Request request{in.method, in.path, in.target, {in.headers.begin(), in.headers.end()}, std::move(form)};
        std::unique_lock lock{m_Mutex};
        // Recorded before anything is sent, so a client that has its answer can count on finding
        // the request in the list.
        m_Requests.push_back(request);
        // Runs on a server thread with the mutex held, so the callback must not call Answer or
        // Requests, which lock it too.
        if (m_OnRequest) m_OnRequest(request);

        const Reply reply = ReplyTo(request);
        // Waiting releases the mutex, so other requests are still served while this one hangs.
        if (reply.fault == Reply::Fault::Stall) m_Stopping.wait(lock, [this] { return m_IsStopping; });
        if (!reply.redirectTo.empty()) {
            // A redirect status such as 307 is kept; the likes of 200 become 302.
            return out.set_redirect(reply.redirectTo, reply.status / 100 == 3 ? reply.status : 302);
        }
        out.status = reply.status;
        if (reply.fault != Reply::Fault::Cut) return out.set_content(reply.body, "text/plain");
        // Announces one byte more than it sends, then fails, so the client sees the connection
        // break off: "SUCCESS" is announced as 8 bytes and 7 arrive. The reply is captured by
        // value because this runs after Handle has returned.
        out.set_content_provider(reply.body.size() + 1, "text/plain", [reply](auto, auto, httplib::DataSink& sink) {
            sink.write(reply.body.data(), reply.body.size());
            return false;
        });
    }

    std::function<void(const Request&)> m_OnRequest;
    std::mutex m_Mutex;
    std::condition_variable m_Stopping;
    bool m_IsStopping = false;
    std::map<std::string, Reply> m_Replies;
    std::vector<Request> m_Requests;
    httplib::Server m_Server;
    int m_Port = 0;
    std::jthread m_Thread;  // last, so that it is joined before the rest goes
};

// A missing part comes back as an empty one, so its content reads as empty text.
StandInServer::FormPart StandInServer::Request::Part(std::string_view name) const {
    const auto part = std::ranges::find(form, name, &FormPart::name);
    return part == form.end() ? FormPart{} : *part;
}

std::vector<std::string> StandInServer::Request::PartNames() const {
    std::vector<std::string> names;
    for (const FormPart& part : form) names.push_back(part.name);
    return names;
}

// The order of ID, first salt, email and second salt is part of the check. A form without a hash
// fails, since an MD5 text is never empty.
bool StandInServer::Request::HasValidCheckHash() const {
    return Part("hash").content == Md5(Part("id").content + kFirstSalt + Part("email").content + kSecondSalt);
}

std::string StandInServer::Information::ToXml() const {
    return fmt::format(
        "<?xml version=\"1.0\"?><root><competition>{}</competition><entryYear>{}</entryYear>"
        "<startDate>1 October 2026</startDate><endDate>8 January 2027</endDate><minVersion>{}</minVersion>"
        "<testMode>{}</testMode><hoursLeft>{}</hoursLeft></root>",
        competition, entryYear, minVersion, testMode, hoursLeft);
}

StandInServer::StandInServer(int port, std::function<void(const Request&)> onRequest)
    : m_Listener(std::make_unique<Listener>(port, std::move(onRequest))) {}

// Defined here because unique_ptr needs the complete Listener to destroy it.
StandInServer::~StandInServer() = default;

std::string StandInServer::Address() const {
    return fmt::format("http://{}:{}", kHost, m_Listener->Port());
}

// Hands the app this server's address and the same two salts, in the order HasValidCheckHash uses
// them.
std::string StandInServer::Configuration() const {
    return nlohmann::json{{"competitionServer", Address()},
                          {"submissionSalts", nlohmann::json::array({kFirstSalt, kSecondSalt})}}
        .dump();
}

void StandInServer::Answer(const std::string& path, Reply reply) {
    m_Listener->Answer(path, std::move(reply));
}

// Filters a copy, so the record stays whole and the order of arrival is kept. The path is compared
// without any query string.
std::vector<StandInServer::Request> StandInServer::Requests(std::string_view path) const {
    std::vector<Request> requests = m_Listener->Requests();
    std::erase_if(requests, [&](const Request& request) { return request.path != path; });
    return requests;
}
