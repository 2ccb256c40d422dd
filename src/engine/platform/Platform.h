#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/Status.h"

namespace Kiln {

struct Mail;
struct PickRequest;
struct ShareSheet;
enum class PickResult;
enum class ShareResult;

/// The one seam between the program and the world outside its window: clock, device, folders and other programs.
/// One platform exists at a time, and it outlives the application.
class Platform {
public:
    /// Gets the chosen file's content, still encoded.
    using PickCompletion = std::function<void(PickResult, const std::vector<std::uint8_t>&)>;
    using ShareCompletion = std::function<void(ShareResult)>;

    Platform(Device device, const std::filesystem::path& dataFolder, const std::filesystem::path& cacheFolder);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    static Platform& Current();
    /// Null in code that runs without a platform.
    static Platform* Find();

    const Device& Description() const { return m_Device; }
    const std::filesystem::path& DataFolder() const { return m_DataFolder; }
    const std::filesystem::path& CacheFolder() const { return m_CacheFolder; }

    /// Seconds on a steady clock since the platform was made.
    virtual double Now() const = 0;

    /// Asked by `Files::Write` once the content is written and before it replaces `file`. A failure undoes the write.
    virtual Status ConfirmWrite(const std::filesystem::path& /*file*/) { return Status::Ok(); }

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(std::string_view text) = 0;

    /// Whether a program took the page; it runs once, at the start of a later frame.
    using UrlCompletion = std::function<void(bool opened)>;
    /// Shows a web page or a folder in the user's own program for it. A failure is logged; `opened` may be empty.
    virtual void OpenUrl(std::string_view url, UrlCompletion opened) = 0;

    virtual bool IsNetworkReachable() const = 0;

    // Programs use these through `Sharing` and `MediaPicker`. Completions run from `Poll`.
    virtual bool HasShareSheet() const = 0;
    virtual void ShowShareSheet(const ShareSheet& sheet, ShareCompletion completion) = 0;
    virtual bool CanSendMail() const = 0;
    virtual void ComposeMail(const Mail& mail, ShareCompletion completion) = 0;
    virtual bool HasCamera() const = 0;
    virtual void PickImage(const PickRequest& request, PickCompletion completion) = 0;

    /// Called at the start of each frame: runs the completions that are due.
    virtual void Poll();

protected:
    /// Leaves `task` to the next `Poll`.
    void Defer(std::function<void()> task);

private:
    Device m_Device;
    std::filesystem::path m_DataFolder;
    std::filesystem::path m_CacheFolder;
    std::vector<std::function<void()>> m_Deferred;
};

}  // namespace Kiln
