#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A stand-in for the competition and upload servers, on the loopback interface. It answers from threads of its own
/// and records what it was sent.
class StandInServer {
public:
    static constexpr const char* kInformationPath = "/competitionInformation.php";
    static constexpr const char* kSubmitPath = "/submitApp.php";
    static constexpr const char* kFirstSalt = "standinone";
    static constexpr const char* kSecondSalt = "#1+2=3!4?5%";

    struct FormPart {
        std::string name;
        std::string content;
        std::string fileName;
        std::string mimeType;
    };

    struct Request {
        std::string method;
        std::string path;
        std::string target;  ///< With the query.
        std::map<std::string, std::string> headers;
        std::vector<FormPart> form;  ///< In the order of arrival.

        /// Empty when the form has no such part.
        FormPart Part(std::string_view name) const;
        std::vector<std::string> PartNames() const;
        /// Whether "hash" is the salted hash of "id" and "email".
        bool HasValidCheckHash() const;
    };

    struct Reply {
        enum class Fault {
            None,
            Stall,  ///< Says nothing until the server stops.
            Cut,    ///< Closes the connection in the middle of the body.
        };

        std::string body;
        int status = 200;
        Fault fault = Fault::None;
        std::string redirectTo;  ///< With a status of 3xx, or else 302.
    };

    struct Information {
        std::string competition = "YES";
        std::string minVersion = "1.0";
        std::string testMode = "FALSE";
        std::string hoursLeft = "300";
        std::string entryYear = "2027";

        std::string ToXml() const;
    };

    /// Port 0 takes any free one. `onRequest` is called on a server thread.
    explicit StandInServer(int port = 0, std::function<void(const Request&)> onRequest = {});
    ~StandInServer();

    /// Such as "http://127.0.0.1:8123".
    std::string Address() const;
    /// A configuration file's content that points the app at this server.
    std::string Configuration() const;

    /// Until told otherwise, the competition is open, an entry is accepted when its check hash verifies, and any other
    /// path answers "SUCCESS".
    void Answer(const std::string& path, Reply reply);

    std::vector<Request> Requests(std::string_view path) const;

private:
    class Listener;

    std::unique_ptr<Listener> m_Listener;
};
