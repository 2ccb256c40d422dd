#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/imgui/Drawer.h"

namespace TarvanicStudios::Features::Networking {

class WWWClient;

/// Sends a form with one file, shows the progress and the result in a box, and reports when that is confirmed. The
/// caller adds its fields and headers to `m_WebRequestComp` first.
class Uploader : public Kiln::Gui::Drawer {
public:
    using Callback = std::function<void(bool success, const std::string& message)>;

    Kiln::Ref<WWWClient> m_WebRequestComp;
    Callback m_MainCallback;

protected:
    Uploader(const char* caption, const char* logName) : m_Caption(caption), m_LogName(logName) {}

    void Send(const std::string& url, std::span<const std::uint8_t> data, const std::string& filename,
              const std::string& mime);

private:
    void OnShow() override;
    void OnHide() override;
    void OnDraw() override;

    void Finish(bool success, std::string message);
    std::string FailureReport(std::string_view url) const;
    void DrawResult();

    const char* m_Caption;
    const char* m_LogName;
    std::string m_ResultMessage;
    float m_Progress = 0;
    bool m_Complete = false;
    bool m_Result = false;
    bool m_ShowGui = false;
};

class UploaderFile final : public Uploader {
public:
    UploaderFile() : Uploader("Uploading File", "UploaderFile") {}

    void SendFile(const std::string& url, Callback callback, std::span<const std::uint8_t> data,
                  const std::string& filename, const std::string& mime) {
        m_MainCallback = std::move(callback);
        Send(url, data, filename, mime);
    }
};

}  // namespace TarvanicStudios::Features::Networking
