/*
 * Answers the app's questions to the platform from public fields that a test sets, and keeps the
 * app's requests in lists that the test reads back. Completions go through Defer instead of being
 * called within the request. The clock stands still unless the test moves m_Now or lets it follow
 * the steady clock.
 */
#pragma once

#include <chrono>
#include <optional>

#include "engine/platform/MediaPicker.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Sharing.h"

/// A platform that a test steers and that records what the app asks of it. Files are real.
class TestPlatform : public Kiln::Platform {
public:
    using Platform::Platform;

    double Now() const override {
        // While the wall clock is followed, m_Now is only the base to which the time since the
        // start is added.
        if (!m_WallClockStart) return m_Now;
        return m_Now + std::chrono::duration<double>(std::chrono::steady_clock::now() - *m_WallClockStart).count();
    }
    /// Lets the clock run on in real time from where it stands, or stops it there.
    void FollowWallClock(bool follows) {
        // Banks the time run so far, so it must come before the reset, which would lose it.
        // Started at 5 and stopped two seconds later, the clock stays at 7.
        m_Now = Now();
        m_WallClockStart.reset();
        if (follows) m_WallClockStart = std::chrono::steady_clock::now();
    }
    Kiln::Status ConfirmWrite(const std::filesystem::path&) override {
        return m_DiskIsFull ? Kiln::Status::Failure("No space left on device") : Kiln::Status::Ok();
    }
    std::string ClipboardText() const override { return m_Clipboard; }
    void SetClipboardText(std::string_view text) override { m_Clipboard = text; }
    void OpenUrl(std::string_view url, UrlCompletion opened) override {
        if (m_CanOpenUrls) m_OpenedUrls.emplace_back(url);
        // The lambda captures this, so m_CanOpenUrls is read when the deferred call runs, not when
        // the URL was asked for.
        if (opened) Defer([=, this] { opened(m_CanOpenUrls); });
    }
    bool IsNetworkReachable() const override { return m_NetworkIsReachable; }
    bool HasShareSheet() const override { return m_HasShareSheet; }
    void ShowShareSheet(const Kiln::ShareSheet& sheet, ShareCompletion completion) override {
        if (m_HasShareSheet) m_Sheets.push_back(sheet);
        // The sheet is recorded but its completion is dropped. Without a share sheet the
        // completion still comes, as Unavailable, whatever m_SheetAnswers says.
        if (m_HasShareSheet && !m_SheetAnswers) return;
        Defer([=, this] { completion(m_HasShareSheet ? Kiln::ShareResult::Closed : Kiln::ShareResult::Unavailable); });
    }
    bool CanSendMail() const override { return m_CanSendMail; }
    void ComposeMail(const Kiln::Mail& mail, ShareCompletion completion) override {
        if (m_CanSendMail) m_Mails.push_back(mail);
        Defer([=, this] { completion(m_CanSendMail ? Kiln::ShareResult::Closed : Kiln::ShareResult::Unavailable); });
    }
    bool HasCamera() const override { return false; }
    void PickImage(const Kiln::PickRequest&, PickCompletion completion) override {
        // Unlike the other completions, this one copies its fields now, so changing them after the
        // request does not alter its answer.
        Defer([completion, file = m_FileToPick, canPick = m_CanPick] {
            using enum Kiln::PickResult;
            completion(!canPick ? Unavailable : file.empty() ? Cancelled : Selected, file);
        });
    }

    double m_Now = 0;
    std::optional<std::chrono::steady_clock::time_point> m_WallClockStart;
    bool m_DiskIsFull = false;
    bool m_NetworkIsReachable = true;
    bool m_HasShareSheet = true;
    /// False leaves a shown sheet up for good, as one whose program has hung.
    bool m_SheetAnswers = true;
    bool m_CanSendMail = true;
    bool m_CanOpenUrls = true;
    bool m_CanPick = true;
    /// Empty cancels the pick.
    std::vector<std::uint8_t> m_FileToPick;

    std::string m_Clipboard;
    std::vector<std::string> m_OpenedUrls;
    std::vector<Kiln::ShareSheet> m_Sheets;
    std::vector<Kiln::Mail> m_Mails;
};
