/*
 * Serves the platform interface on a Linux desktop through SDL, the system's own calls and helper
 * programs. `OpenUrl` and `ComposeMail` add a running helper to `m_Mailers`, and `PickImage` keeps
 * its one in `m_Picker`. `Poll` has to be called regularly, since only there are helpers checked
 * and their results passed to `Report`. Outcomes, early failures included, go to the caller's
 * completion through `Defer`, not by a direct call.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include <csignal>
#include <cstdlib>
#include <utility>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/MediaPicker.h"
#include "engine/platform/Sharing.h"
#include "engine/platform/desktop/ChildProcess.h"

namespace Kiln {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBrowserProgram = "xdg-open";
constexpr const char* kMailProgram = "xdg-email";
constexpr const char* kPickerProgram = "zenity";
constexpr int kPickerCancelled = 1;
/// What xdg-open and xdg-email end with where there is no browser or mail program to hand over to.
constexpr int kHelperFoundNoProgram = 3;
/// Some browsers and mail programs run until the user quits them. One that has not failed by now has the page or mail.
constexpr double kMailHandOverSeconds = 2;

fs::path UserFolder(const char* variable, const char* underHome) {
    // Only an absolute path counts. With XDG_CACHE_HOME unset, empty or "cache", and HOME
    // "/home/me", the result is "/home/me/.cache".
    if (const char* set = std::getenv(variable); set && set[0] == '/') return set;
    const char* home = std::getenv("HOME");
    return fs::path{home ? home : "."} / underHome;
}

}  // namespace

fs::path DesktopPlatform::DefaultDataFolder(std::string_view programName) {
    return UserFolder("XDG_DATA_HOME", ".local/share") / programName;
}

fs::path DesktopPlatform::DefaultCacheFolder(std::string_view programName) {
    return UserFolder("XDG_CACHE_HOME", ".cache") / programName;
}

DesktopPlatform::DesktopPlatform(Device device, const fs::path& dataFolder, const fs::path& cacheFolder)
    : Platform(std::move(device), dataFolder, cacheFolder) {
    // A file-size limit or a closed connection is a failed write, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

DesktopPlatform::~DesktopPlatform() {
    // A file dialog is of no use without the program that asked for it. Browsers and mail programs
    // are left running.
    if (m_Picker) m_Picker->Terminate();
}

double DesktopPlatform::Now() const {
    // Seconds since this object was made, from a clock that setting the system time does not move.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

std::string DesktopPlatform::ClipboardText() const {
    // SDL allocates the text, so SDL has to free it.
    const std::unique_ptr<char, decltype(&SDL_free)> text{SDL_GetClipboardText(), SDL_free};
    return text ? text.get() : "";
}

void DesktopPlatform::SetClipboardText(std::string_view text) {
    // A view need not end in a zero, which SDL's C interface relies on, hence the copy.
    SDL_SetClipboardText(std::string{text}.c_str());
}

void DesktopPlatform::OpenUrl(std::string_view url, UrlCompletion opened) {
    // Wraps the yes-or-no completion as a share completion, so that pages and mails can wait in
    // the same list. `Closed`, which means handed over, becomes true and every other result false.
    const ShareCompletion completion = [opened = std::move(opened)](ShareResult result) {
        if (opened) opened(result == ShareResult::Closed);
    };
    // It fails too where it finds no browser.
    auto process = ChildProcess::IsInstalled(kBrowserProgram)
                       ? ChildProcess::Start({kBrowserProgram, std::string{url}}, ChildProcess::Output::Discard)
                       : nullptr;
    if (!process) {
        Log::Warning("Unable to open {}: {} is missing", url, kBrowserProgram);
        return Report(completion, ShareResult::Unavailable);
    }
    // The outcome is still open: `PollMailer` reports it once the program ends or has run long
    // enough.
    m_Mailers.push_back({kBrowserProgram, std::move(process), Now(), completion});
}

bool DesktopPlatform::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // Unknown: let a request find out.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner{first, freeifaddrs};
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface may come without an address.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        // Both bits are masked and only the running one may remain, so a loopback interface does
        // not count even while it runs.
        const bool isConnected = (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (isConnected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

void DesktopPlatform::ShowShareSheet(const ShareSheet& /*sheet*/, ShareCompletion completion) {
    Log::Warning("Unable to share: this desktop has no share sheet");
    Report(std::move(completion), ShareResult::Unavailable);
}

bool DesktopPlatform::CanSendMail() const {
    return ChildProcess::IsInstalled(kMailProgram);
}

void DesktopPlatform::ComposeMail(const Mail& mail, ShareCompletion completion) {
    if (!CanSendMail()) {
        Log::Warning("Unable to send mail: {} is missing", kMailProgram);
        return Report(std::move(completion), ShareResult::Unavailable);
    }
    // The mail program reads the attachment when the user sends, so the copy stays in the cache.
    const fs::path attachment = CacheFolder() / "mail" / fs::path{mail.attachment.fileName}.filename();
    // `filename()` above has cut the name to its last part, so "trip/a.png" lands as "a.png"
    // directly in the mail folder.
    Status written = Files::CreateFolder(attachment.parent_path());
    if (written) written = Files::Write(attachment, mail.attachment.bytes);
    if (!written) {
        Log::Error("Unable to attach {}: {}", mail.attachment.fileName, written.Reason());
        return Report(std::move(completion), ShareResult::Failed);
    }
    auto process = ChildProcess::Start(
        {kMailProgram, "--utf8", "--subject", mail.subject, "--body", mail.body, "--attach", attachment},
        ChildProcess::Output::Discard);
    if (!process) return Report(std::move(completion), ShareResult::Failed);
    m_Mailers.push_back({kMailProgram, std::move(process), Now(), std::move(completion)});
}

void DesktopPlatform::PickImage(const PickRequest& request, PickCompletion completion) {
    // One dialog at a time: a second request is cancelled, and the first keeps its dialog and
    // completion.
    if (m_Picker) return Report(std::move(completion), PickResult::Cancelled);
    if (request.source == PickSource::Camera) return Report(std::move(completion), PickResult::Failed);
    if (!ChildProcess::IsInstalled(kPickerProgram)) {
        Log::Warning("Unable to choose a picture: {} is missing", kPickerProgram);
        return Report(std::move(completion), PickResult::Unavailable);
    }
    // zenity prints the chosen path to its standard output, so this helper's output is captured.
    m_Picker = ChildProcess::Start({kPickerProgram, "--file-selection", "--title=Choose a photo",
                                    "--file-filter=Pictures | *.jpg *.jpeg *.png *.JPG *.JPEG *.PNG"},
                                   ChildProcess::Output::Capture);
    if (!m_Picker) return Report(std::move(completion), PickResult::Failed);
    // Stored only once the dialog runs, so that `m_PickCompletion` belongs to a live `m_Picker`.
    m_PickCompletion = std::move(completion);
}

void DesktopPlatform::Poll() {
    // The predicate also reports results and so changes the entries it keeps; `std::erase_if`
    // calls it once for each.
    std::erase_if(m_Mailers, [this](Mailer& mailer) { return PollMailer(mailer); });
    PollPicker();
    Platform::Poll();
}

void DesktopPlatform::Report(ShareCompletion completion, ShareResult result) {
    // An empty completion is ignored, which lets `PollMailer` call this again for an entry already
    // reported.
    if (completion) Defer([completion = std::move(completion), result] { completion(result); });
}

void DesktopPlatform::Report(PickCompletion completion, PickResult result, std::vector<std::uint8_t> file) {
    // The closure owns the file's bytes, so they last until the completion has run.
    Defer([completion = std::move(completion), result, file = std::move(file)] { completion(result, file); });
}

bool DesktopPlatform::PollMailer(Mailer& mailer) {
    const std::optional<int> exitCode = mailer.process->Poll();
    // Whichever comes first settles the result. A browser still running after 2.5 seconds counts
    // as code 0 and is reported as `Closed`. If it ends with code 3 a minute later, that is
    // logged, but the completion is gone and nothing more is reported.
    if (exitCode || Now() - mailer.startTime > kMailHandOverSeconds) {
        const int code = exitCode.value_or(0);
        if (code != 0) Log::Warning("Unable to hand over to {}: it ended with code {}", mailer.program, code);
        const ShareResult result = code == 0                       ? ShareResult::Closed
                                   : code == kHelperFoundNoProgram ? ShareResult::Unavailable
                                                                   : ShareResult::Failed;
        Report(std::exchange(mailer.completion, {}), result);
    }
    // An entry that has been reported stays until its program ends, because polling is also what
    // reaps the child.
    return exitCode.has_value();
}

void DesktopPlatform::PollPicker() {
    const std::optional<int> exitCode = m_Picker ? m_Picker->Poll() : std::nullopt;
    if (!exitCode) return;
    // Emptying `m_Picker` makes room for the next request. The process object dies at the end of
    // this statement, so `path` has to be a copy of its output.
    std::string path = std::exchange(m_Picker, {})->CapturedOutput();
    PickCompletion completion = std::exchange(m_PickCompletion, {});
    // Code 1 is the user's cancel. Any other, such as -1 after a signal, is a failure.
    if (*exitCode != 0) {
        return Report(std::move(completion),
                      *exitCode == kPickerCancelled ? PickResult::Cancelled : PickResult::Failed);
    }
    // zenity ends the path with a line break, so "/tmp/a.png\n" becomes "/tmp/a.png". Only one is
    // removed, as a file name may itself end in one.
    if (path.ends_with('\n')) path.pop_back();
    auto file = Files::Read(path);
    if (file) return Report(std::move(completion), PickResult::Selected, std::move(*file));
    Log::Warning("Unable to read {}: {}", path, file.Reason());
    Report(std::move(completion), PickResult::Failed);
}

}  // namespace Kiln
