/*
 * Runs one HTTP request as a routine that looks at it once a frame. Request sends it, waits until
 * it is done, cancelled or timed out, and leaves ReportOutcome to choose the callback. Two flags
 * carry the reason: a time-out sets both, a cancellation only m_IsDisposed. Fields and headers
 * must be added before the start, because Send builds the request from them.
 */
#include "submission/network/WWWClient.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace TarvanicStudios::Features::Networking {

void WWWClient::AddField(std::string fieldName, std::string contents) {
    m_Form.AddField(std::move(fieldName), std::move(contents));
}

void WWWClient::AddBinaryData(const std::string& fieldName, std::optional<std::span<const std::uint8_t>> contents,
                              const std::string& fileName, const std::string& mimeType) {
    // Absent and empty differ: an empty span passes this test and is added as a file without
    // bytes.
    if (!contents) return Kiln::Log::Error("AddBinaryData: contents is empty (null)");
    m_Form.AddFile(fieldName, *contents, fileName, mimeType);
}

void WWWClient::AddHeader(const std::string& headerName, std::string contents) {
    if (!m_Headers.emplace(headerName, std::move(contents)).second) {
        throw std::invalid_argument("WWWClient: the header has been added already: " + headerName);
    }
}

void WWWClient::RequestDownload(std::string url, float timeoutPeriod, bool forceTimeout) {
    StartRoutine(Request(std::move(url), timeoutPeriod, false, forceTimeout));
}

void WWWClient::RequestUpload(std::string url, float timeoutPeriod, bool forceTimeout) {
    StartRoutine(Request(std::move(url), timeoutPeriod, true, forceTimeout));
}

Kiln::Routine WWWClient::Request(std::string url, float timeoutPeriod, bool isUploading, bool forceTimeout) {
    m_Url = std::move(url);
    Send();
    const auto progress = [&] { return isUploading ? m_WWW->UploadProgress() : m_WWW->DownloadProgress(); };
    double timeoutTime = Kiln::Time::Real() + timeoutPeriod;
    float lastProgress = 0;

    while (!m_IsDisposed && !m_WWW->IsDone()) {
        // Any change in progress moves the limit. With a period of 10, progress at second 8 puts
        // the time-out at second 18.
        if (!forceTimeout && progress() != lastProgress) {
            timeoutTime = Kiln::Time::Real() + timeoutPeriod;
            lastProgress = progress();
        }
        if (m_OnProgress) m_OnProgress(progress());
        if (timeoutPeriod > 0 && Kiln::Time::Real() > timeoutTime) {
            m_IsTimedOut = true;
            DisposeWWW();
            break;
        }
        co_await Kiln::NextFrame{};
        m_WWW->Pump();
    }
    // The loop ends without reporting the last value, so it is reported here, though not for a
    // request that was aborted.
    if (!m_IsDisposed && m_OnProgress) m_OnProgress(progress());
    ReportOutcome();
}

void WWWClient::DisposeWWW() {
    // Before Send there is nothing to abort, so destroying an unused client does nothing here. The
    // flag keeps a second call from aborting again.
    if (!m_WWW || m_IsDisposed) return;
    m_IsDisposed = true;
    m_WWW->Abort();
}

void WWWClient::Send() {
    const bool isPost = !m_Form.Entries().empty();
    if (isPost) {
        // AddHeader throws on a repeated name, so a caller must not add a header that the form
        // supplies. A second POST on the same client would fail here too, unless the component had
        // been enabled anew in between.
        for (const auto& [name, value] : Kiln::HttpForm::Headers()) AddHeader(name, value);
    }
    m_WWW = std::make_unique<Kiln::HttpRequest>(m_Url, m_Headers, isPost ? &m_Form : nullptr);
    m_IsDisposed = m_IsTimedOut = false;
}

void WWWClient::ReportOutcome() {
    // Disposal is tested first, so an aborted request is never judged by its error text. An
    // outcome without a callback passes silently.
    if (m_IsDisposed) {
        if (const auto& callback = m_IsTimedOut ? m_OnTimedOut : m_OnDisposed) callback(m_Url);
    } else if (const auto& callback = m_WWW->Error().empty() ? m_OnDone : m_OnFail) {
        callback(*m_WWW);
    }
}

}  // namespace TarvanicStudios::Features::Networking
