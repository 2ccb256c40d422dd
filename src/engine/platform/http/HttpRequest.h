#pragma once

#include <memory>
#include <string>

#include "engine/platform/http/HttpForm.h"

namespace Kiln {

/// One HTTP exchange that never blocks: its owner pumps it once a frame. It speaks only http and https, verifies
/// certificates, and follows redirects without taking credentials to another host. A form is never sent on to another
/// host: such a redirect fails the request.
class HttpRequest {
public:
    /// A POST of `form` when there is one, otherwise a GET.
    HttpRequest(std::string url, const HttpHeaders& headers, const HttpForm* form = nullptr);
    ~HttpRequest();

    /// Sends and receives whatever the network is ready for.
    void Pump();
    /// Drops the connection. The request never becomes done.
    void Abort();

    bool IsDone() const { return m_IsDone; }
    /// From 0 to 1.
    float UploadProgress() const { return m_UploadProgress; }
    /// From 0 to 1; it stays 0 until the end when the server names no length.
    float DownloadProgress() const { return m_DownloadProgress; }

    const std::string& Url() const { return m_Url; }
    /// The body of the reply.
    const std::string& Text() const { return m_Text; }
    /// Empty unless the transfer failed or ended on a status outside 200 to 299.
    const std::string& Error() const { return m_Error; }

private:
    class Transfer;

    std::unique_ptr<Transfer> m_Transfer;
    std::string m_Url;
    std::string m_Text;
    std::string m_Error;
    float m_UploadProgress = 0;
    float m_DownloadProgress = 0;
    bool m_IsDone = false;
};

}  // namespace Kiln
