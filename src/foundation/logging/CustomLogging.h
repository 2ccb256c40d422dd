#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "foundation/ExecutionOrder.h"

namespace TarvanicStudios::Features::Debugging {

/// Keeps the newest log messages, coloured by kind, for the developer log panel. The first one survives scene changes;
/// a later one destroys its own object.
class CustomLogging : public Kiln::Component {
public:
    /// Flags. A message has one of them, a filter any number.
    enum eLogTypes : int {
        None = 0,
        Error = 1,
        Assert = 2,
        Warning = 4,
        Log = 8,
        Exception = 16,
        LogInfo = 32,
        LogFlow = 64,
        LogVital = 128,
        LogIO = 256,
        LogProfiler = 512,
        LogActions = 1024,
        LogKiln = 2048,
        LogUndo = 4096,
        LogValue = 8192,
    };

    struct LogTypeColors {
        static constexpr Kiln::Color m_ColorLog = Kiln::Color::Hex(0xFFFFFF);
        static constexpr Kiln::Color m_ColorInfo = Kiln::Color::Hex(0x36FF36);
        static constexpr Kiln::Color m_ColorFlow = Kiln::Color::Hex(0x00FFFF);
        static constexpr Kiln::Color m_ColorVital = Kiln::Color::Hex(0xFF7700);
        static constexpr Kiln::Color m_ColorIO = Kiln::Color::Hex(0xBEBEFF);
        static constexpr Kiln::Color m_ColorProfiler = Kiln::Color::Hex(0xFFFF00);
        static constexpr Kiln::Color m_ColorActions = Kiln::Color::Hex(0xFF00FF);
        static constexpr Kiln::Color m_ColorKiln = Kiln::Color::Hex(0xFF7777);
        static constexpr Kiln::Color m_ColorUndo = Kiln::Color::Hex(0xFF77FF);
        static constexpr Kiln::Color m_ColorValue = Kiln::Color::Hex(0x7700FF);
        static constexpr Kiln::Color m_ColorWarning = Kiln::Color::Hex(0xFFFF00);
        static constexpr Kiln::Color m_ColorError = Kiln::Color::Hex(0xFF0000);
    };

    /// The time stamp and the message are rich text.
    struct LogNode {
        std::string timestamp;
        std::string message;
        std::string stack;
        eLogTypes type = None;
    };

    /// Null while there is no capture.
    static CustomLogging* Instance();

    void HandleLog(std::string_view message, std::string_view stackTrace, Kiln::LogLevel type);
    /// The kind of a normal message, by the tag in it.
    static eLogTypes HandleLogMessage(std::string_view message);
    /// Logs an error, a warning or a normal message without capturing it.
    void ExcludeLogFromLogging(Kiln::LogLevel type, std::string message);

    int GetLogNodeCount() const { return static_cast<int>(m_LogNodes.size()); }
    void ClearMessages() { m_LogNodes.clear(); }
    void ChangeMaxMessages(int maxMessages);

    /// Null when there is no such message, or its kind is not among the flags of `showLogTypes`. 0 is the oldest.
    const LogNode* FetchMessage(int showLogTypes, int index) const;
    /// One line for each message of those kinds.
    std::string FetchMessages(int showLogTypes);
    /// Writes everything to the engine's log again.
    void DumpLog();
    void CopyLogToClipboard() const;

    int ExecutionOrder() const override { return ExecutionIndex::kCustomLogging; }

    bool m_SaveStack = true;
    /// Set by every capture, cleared by `FetchMessages`.
    bool m_MessageWaiting = false;
    /// As of the latest capture; clearing leaves it.
    int m_NumMessages = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void DropOldest();

    std::deque<LogNode> m_LogNodes;
    int m_MaxMessages = 100;
    bool m_Muted = false;
};

}  // namespace TarvanicStudios::Features::Debugging
