#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/http/HttpRequest.h"
#include "engine/scene/Component.h"

namespace TarvanicStudios::Features::Networking {

/// One HTTP request with an inactivity time-out, which ends in exactly one of four callbacks. Add a fresh one for each
/// request and destroy it in the callback that ends it. Destroying it earlier aborts the request without a report.
class WWWClient : public Kiln::Component {
public:
    using FinishedDelegate = std::function<void(const Kiln::HttpRequest&)>;
    using DisposedDelegate = std::function<void(const std::string& url)>;
    using ProgressDelegate = std::function<void(float value)>;
    using TimedOutDelegate = std::function<void(const std::string& url)>;

    /// The time-out that all callers use, in seconds.
    static constexpr float kUsualTimeout = 10;

    void SetOnDone(FinishedDelegate callback) { m_OnDone = std::move(callback); }
    void SetOnFail(FinishedDelegate callback) { m_OnFail = std::move(callback); }
    void SetOnDisposed(DisposedDelegate callback) { m_OnDisposed = std::move(callback); }
    void SetOnProgress(ProgressDelegate callback) { m_OnProgress = std::move(callback); }
    void SetOnTimedOut(TimedOutDelegate callback) { m_OnTimedOut = std::move(callback); }

    void AddField(std::string fieldName, std::string contents);
    /// Absent contents are logged and left out. An empty file name or type is left to the form.
    void AddBinaryData(const std::string& fieldName, std::optional<std::span<const std::uint8_t>> contents,
                       const std::string& fileName = {}, const std::string& mimeType = {});
    /// Throws `std::invalid_argument` for a name that has been added already.
    void AddHeader(const std::string& headerName, std::string contents);

    void RequestDownload(std::string url, float timeoutPeriod, bool forceTimeout);
    void RequestUpload(std::string url, float timeoutPeriod, bool forceTimeout);

    /// The request as a routine that has not been started: a POST when the form has content, otherwise a GET. It times
    /// out `timeoutPeriod` seconds of real time after the last progress or, with `forceTimeout`, after the start; a
    /// period of 0 or less never does.
    Kiln::Routine Request(std::string url, float timeoutPeriod, bool isUploading, bool forceTimeout);

    void CancelRequest() { DisposeWWW(); }
    void DisposeWWW();

private:
    void OnEnable() override { m_Headers.clear(); }
    void OnDestroy() override { DisposeWWW(); }

    void Send();
    void ReportOutcome();

    FinishedDelegate m_OnDone;
    FinishedDelegate m_OnFail;
    DisposedDelegate m_OnDisposed;
    ProgressDelegate m_OnProgress;
    TimedOutDelegate m_OnTimedOut;
    std::string m_Url;
    std::unique_ptr<Kiln::HttpRequest> m_WWW;
    Kiln::HttpForm m_Form;
    Kiln::HttpHeaders m_Headers;
    bool m_IsDisposed = false;
    bool m_IsTimedOut = false;
};

}  // namespace TarvanicStudios::Features::Networking
