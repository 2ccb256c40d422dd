#pragma once

#include <chrono>
#include <memory>

#include "engine/platform/Platform.h"

namespace Kiln {

class ChildProcess;

/// A Linux desktop. Pages open through `xdg-open`, mail goes through `xdg-email` and pictures are picked with `zenity`,
/// where they are installed; there is no share sheet and no camera.
class DesktopPlatform : public Platform {
public:
    /// The folder of `programName` among the user's data folders.
    static std::filesystem::path DefaultDataFolder(std::string_view programName);
    static std::filesystem::path DefaultCacheFolder(std::string_view programName);

    DesktopPlatform(Device device, const std::filesystem::path& dataFolder, const std::filesystem::path& cacheFolder);
    ~DesktopPlatform() override;

    double Now() const override;
    std::string ClipboardText() const override;
    void SetClipboardText(std::string_view text) override;
    void OpenUrl(std::string_view url, UrlCompletion opened) override;
    bool IsNetworkReachable() const override;
    void ShowShareSheet(const ShareSheet& sheet, ShareCompletion completion) override;
    bool HasShareSheet() const override { return false; }
    bool CanSendMail() const override;
    void ComposeMail(const Mail& mail, ShareCompletion completion) override;
    bool HasCamera() const override { return false; }
    void PickImage(const PickRequest& request, PickCompletion completion) override;
    void Poll() override;

private:
    /// A program that takes over a page or a mail.
    struct Mailer {
        const char* program = nullptr;
        std::unique_ptr<ChildProcess> process;
        double startTime = 0;
        ShareCompletion completion;  ///< Empty once it has been reported.
    };

    void Report(ShareCompletion completion, ShareResult result);
    void Report(PickCompletion completion, PickResult result, std::vector<std::uint8_t> file = {});
    /// True once the program has ended.
    bool PollMailer(Mailer& mailer);
    void PollPicker();

    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
    std::vector<Mailer> m_Mailers;
    std::unique_ptr<ChildProcess> m_Picker;
    PickCompletion m_PickCompletion;
};

}  // namespace Kiln
