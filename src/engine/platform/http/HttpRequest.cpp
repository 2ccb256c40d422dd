/*
 * Runs one HTTP exchange through libcurl's non-blocking multi interface. The constructor sets up a
 * `Transfer`, which owns the curl handles, and nothing travels until `Pump` calls its `Advance`.
 * The reply's body goes straight into the request's `m_Text` through `Append`, so the transfer
 * must not outlive that string. When `Advance` returns a text, empty or not, `Pump` records the
 * outcome and destroys the transfer, after which further pumps do nothing. A transfer with a form
 * also checks the host each time a request is about to go out.
 */
#include "engine/platform/http/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

namespace Kiln {
namespace {

// 4 MiB. A longer body fails the request instead of being cut short.
constexpr std::size_t kLongestReply = 4 << 20;
constexpr long kMostRedirects = 5;
/// One buffer goes out per pump, so the default of 64 KB would tie the upload speed to the frame rate.
constexpr long kUploadBuffer = 1 << 20;

// Returning less than `count` makes libcurl end the transfer with a write error. What arrived
// before that stays in the text.
std::size_t Append(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    if (text.size() + count > kLongestReply) return 0;
    text.append(bytes, count);
    return count;
}

/// The host and port of a URL, such as "example.org:443"; empty when it does not parse.
std::string Origin(const char* url) {
    CURLU* parsed = curl_url();
    std::string origin;
    char* host = nullptr;
    // Both start as null because the chain below may stop before it fills them, and `curl_free`
    // accepts null.
    char* port = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = fmt::format("{}:{}", host, port);
        // Host names ignore case, so the strings can be compared directly only once they are in
        // lower case.
        std::ranges::transform(origin, origin.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(parsed);
    return origin;
}

}  // namespace

/// The libcurl side of a request.
class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, const HttpHeaders& headers, const HttpForm* form, std::string& reply) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https cannot be redirected down to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a name lookup that hangs.
        Set(CURLOPT_UPLOAD_BUFFERSIZE, kUploadBuffer);
        Set(CURLOPT_WRITEFUNCTION, &Append);
        Set(CURLOPT_WRITEDATA, &reply);
        // libcurl writes its detailed message here while the handle lives, so the buffer is a
        // member and not a local.
        Set(CURLOPT_ERRORBUFFER, m_Detail);
        SetHeaders(headers);
        if (form) {
            SetForm(*form);
            KeepFormOnItsHost(url);
        }
        curl_multi_add_handle(m_Multi, m_Easy);
    }
    // libcurl holds the address of `m_Detail` and, with a form, of the object itself, so a
    // transfer has to stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The easy handle leaves the multi handle before either is cleaned up. The form and the header
    // list go last, since the easy handle refers to them until then.
    ~Transfer() {
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_multi_cleanup(m_Multi);
        curl_mime_free(m_Form);
        curl_slist_free_all(m_Headers);
    }

    /// Once the transfer is over: its error text, empty on success.
    std::optional<std::string> Advance() {
        int count = 0;
        // `count` only satisfies the two calls; whether the transfer is over is told by the
        // message queue.
        if (const CURLMcode code = curl_multi_perform(m_Multi, &count)) return curl_multi_strerror(code);
        const CURLMsg* end = curl_multi_info_read(m_Multi, &count);
        if (!end) return std::nullopt;
        // Comes before curl's own result, which for a refused redirect says no more than that a
        // callback aborted it.
        if (!m_Refusal.empty()) return m_Refusal;
        if (end->data.result != CURLE_OK) return m_Detail[0] ? m_Detail : curl_easy_strerror(end->data.result);
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the hundreds: 204 gives 2 and counts as success, 404 gives 4 and
        // becomes "HTTP error 404".
        return status / 100 == 2 ? "" : fmt::format("HTTP error {}", status);
    }

    // Stays 0 while the total is unknown, which curl reports as -1, and for an empty body, which
    // would otherwise divide by zero.
    float Fraction(CURLINFO done, CURLINFO total) const {
        curl_off_t part = 0, whole = 0;
        curl_easy_getinfo(m_Easy, done, &part);
        curl_easy_getinfo(m_Easy, total, &whole);
        return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so a value must already have the exact
    // type that the option reads. This is why numbers are passed as `long`, such as `1L`.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_Easy, option, value);
    }

    void SetHeaders(const HttpHeaders& headers) {
        m_Headers = curl_slist_append(m_Headers, "Expect:");  // Sends the body without asking first.
        for (const auto& [name, value] : headers) {
            // curl copies the line, so the temporary string may go. The list itself is not copied
            // and has to last until the destructor.
            m_Headers = curl_slist_append(m_Headers, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, m_Headers);
    }

    void SetForm(const HttpForm& form) {
        m_Form = curl_mime_init(m_Easy);
        for (const HttpForm::Entry& entry : form.Entries()) {
            curl_mimepart* part = curl_mime_addpart(m_Form);
            curl_mime_name(part, entry.name.c_str());
            // Copies the content. The explicit size lets files contain zero bytes.
            curl_mime_data(part, entry.content.data(), entry.content.size());
            if (entry.fileName.empty()) continue;
            curl_mime_filename(part, entry.fileName.c_str());
            curl_mime_type(part, entry.mimeType.c_str());
        }
        Set(CURLOPT_MIMEPOST, m_Form);
    }

    /// A redirect may re-post the form (307 and 308 do): it is followed on the same host and port, and refused before
    /// anything is sent to another.
    void KeepFormOnItsHost(const std::string& url) {
        m_FormOrigin = Origin(url.c_str());
        Set(CURLOPT_PREREQDATA, this);
        // libcurl calls this once a connection is ready but before the request is sent on it, for
        // the first request as well as for each redirect. The `+` turns the lambda into the plain
        // function pointer that a variadic call needs.
        Set(
            CURLOPT_PREREQFUNCTION, +[](void* self, char* /*ip*/, char* /*localIp*/, int /*port*/, int /*local*/) {
                return static_cast<Transfer*>(self)->MaySendForm() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
            });
    }

    bool MaySendForm() {
        const char* url = nullptr;
        curl_easy_getinfo(m_Easy, CURLINFO_EFFECTIVE_URL, &url);
        const std::string origin = url ? Origin(url) : "";
        // An address that does not parse gives an empty origin and is refused, even if the form's
        // own origin is empty too. A different port also counts as another host:
        // "example.org:8443" does not match "example.org:443".
        if (!origin.empty() && origin == m_FormOrigin) return true;
        m_Refusal = fmt::format("Redirected to another host ({}); the form was not sent there", origin);
        return false;
    }

    CURL* m_Easy = curl_easy_init();
    CURLM* m_Multi = curl_multi_init();
    curl_mime* m_Form = nullptr;
    curl_slist* m_Headers = nullptr;
    char m_Detail[CURL_ERROR_SIZE]{};
    std::string m_FormOrigin;
    std::string m_Refusal;
};

HttpRequest::HttpRequest(std::string url, const HttpHeaders& headers, const HttpForm* form) : m_Url(std::move(url)) {
    // Made in the body because `m_Transfer` is declared before `m_Url` and `m_Text`, which must
    // exist when it takes them.
    m_Transfer = std::make_unique<Transfer>(m_Url, headers, form, m_Text);
}

// Members are destroyed in reverse order, so `m_Text` would go before the transfer that writes to
// it. Aborting first prevents that.
HttpRequest::~HttpRequest() {
    Abort();
}

void HttpRequest::Pump() {
    if (!m_Transfer) return;
    const std::optional<std::string> error = m_Transfer->Advance();
    // Progress is read before the reset below, as it comes from the transfer's handle. A failed
    // request keeps its last values.
    m_UploadProgress = m_Transfer->Fraction(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
    m_DownloadProgress = m_Transfer->Fraction(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    if (!error) return;
    m_IsDone = true;
    m_Error = *error;
    if (m_Error.empty()) m_UploadProgress = m_DownloadProgress = 1;
    m_Transfer.reset();
}

void HttpRequest::Abort() {
    m_Transfer.reset();
}

}  // namespace Kiln
