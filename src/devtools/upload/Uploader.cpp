#include "devtools/upload/Uploader.h"

#include "devtools/widgets/IMGUISupportFunctions.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/http/HttpRequest.h"
#include "engine/scene/Scene.h"
#include "submission/network/WWWClient.h"

namespace TarvanicStudios::Features::Networking {
namespace {

namespace Gui = Kiln::Gui;
using namespace IMGUISupport;

}  // namespace

void Uploader::Send(const std::string& url, std::span<const std::uint8_t> data, const std::string& filename,
                    const std::string& mime) {
    m_ShowGui = true;
    if (url.empty()) {
        Finish(false, "No upload server is configured. Set \"uploadServer\" in config.json in the data folder.");
        Kiln::Log::Error("{}", FailureReport(url));
        return;
    }
    m_WebRequestComp->AddBinaryData("fileToUpload", data, filename, mime);
    m_WebRequestComp->RequestUpload(url, WWWClient::kUsualTimeout, false);
}

void Uploader::OnShow() {
    m_ShowGui = m_Complete = false;
    WWWClient& client = Object().AddComponent<WWWClient>();
    m_WebRequestComp = client;
    client.SetOnProgress([this](float progress) { m_Progress = progress; });
    client.SetOnDone([this](const Kiln::HttpRequest& request) {
        m_Progress = 1;
        Finish(request.Text().find("SUCCESS") != std::string::npos, request.Text());
    });
    client.SetOnFail([this](const Kiln::HttpRequest& request) {
        const std::string url = request.Url();
        Finish(false, request.Error());
        Kiln::Log::Error("{}", FailureReport(url));
    });
    client.SetOnDisposed([this](const std::string& url) {
        Kiln::Log::Warning("{} Result: Disposed: {}", m_LogName, url);
        Finish(false, "Request Disposed!");
        Kiln::Log::Warning("{}", FailureReport(url));
    });
    client.SetOnTimedOut([this](const std::string& url) {
        Finish(false, "Request TimedOut");
        Kiln::Log::Warning("{}", FailureReport(url));
    });
}

void Uploader::OnHide() {
    StopAllRoutines();
    if (m_WebRequestComp) Kiln::DestroyNow(*m_WebRequestComp);
}

void Uploader::Finish(bool success, std::string message) {
    m_Complete = true;
    m_Result = success;
    m_ResultMessage = std::move(message);
    if (m_WebRequestComp) Kiln::DestroyNow(*m_WebRequestComp);
}

std::string Uploader::FailureReport(std::string_view url) const {
    return fmt::format("{}: FAILURE: Response: FAILURE\nResponse Text: {}\nURL: {}", m_LogName, m_ResultMessage, url);
}

void Uploader::OnDraw() {
    if (!m_ShowGui) return;
    UseDeveloperSkin(100);
    const Kiln::Vector2 third = glm::floor(Kiln::Screen::Size() / 3.0F);
    const Gui::Row row;
    Gui::Space(third.x);
    const Gui::Column column{Gui::Width(third.x)};
    Gui::Space(third.y);
    IMGUISupportFunctions::BeginBorderBox(HalfFont());
    {
        const Gui::Scoped tint{Gui::CurrentPen().tint, Kiln::Colors::kGreen};
        const Kiln::Rect bar{third.x + HalfFont(), third.y + 2 * FontHeight(), m_Progress * (third.x - FontHeight()),
                             FontHeight() + HalfFont()};
        Gui::Box({}, bar, &WidgetStyles::StyleColorChip());
    }
    Gui::Label(m_Caption, {}, &WidgetStyles::StyleLabelValueCenter());
    Gui::Space(2 * FontHeight());
    if (m_Complete) DrawResult();
    IMGUISupportFunctions::EndBorderBox(HalfFont());
}

void Uploader::DrawResult() {
    Gui::Label(m_Result ? "SUCCESS" : "FAILURE", {}, &WidgetStyles::StyleLabelValueCenter());
    Gui::Space(HalfFont());
    if (Gui::Button("CONTINUE")) {
        if (m_MainCallback) m_MainCallback(m_Result, m_ResultMessage);
        Kiln::Destroy(*this);
    }
    if (!m_Result) Gui::Label(m_ResultMessage, {}, &WidgetStyles::StyleLabelInfoWrap());
}

}  // namespace TarvanicStudios::Features::Networking
