#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "devtools/console/ConsoleMessage.h"
#include "engine/core/Rect.h"
#include "engine/imgui/Drawer.h"
#include "engine/input/InputEvent.h"

namespace TarvanicStudios::Features::Debugging {

class WatchVarBase;

/// A window with a log, a table of watched values and a command line. The one console creates itself on first use.
class DebugConsole : public Kiln::Gui::Drawer {
public:
    using MessageType = ConsoleMessageType;
    using Message = ConsoleMessage;
    using History = ConsoleHistory;
    /// Gets the words of the command line in lower case, its own name first, and returns its output.
    using DebugCommand = std::function<Message::Text(const std::vector<std::string>&)>;

    static constexpr const char* VERSION = "3.0";
    static inline Kiln::Static<Kiln::Key> toggleKey{Kiln::Key::F4};

    static DebugConsole& Instance();
    static bool IsOpen() { return Instance().m_IsOpen; }
    static void SetIsOpen(bool isOpen) { Instance().m_IsOpen = isOpen; }

    /// These return the message.
    static std::string Log(std::string message, MessageType messageType = MessageType::NORMAL,
                           std::optional<Kiln::Color> displayColor = {});
    static std::string Log(std::string message, const Kiln::Color& displayColor) {
        return Log(std::move(message), MessageType::NORMAL, displayColor);
    }
    static std::string LogWarning(std::string message) { return Log(std::move(message), MessageType::WARNING); }
    static std::string LogError(std::string message) { return Log(std::move(message), MessageType::ERROR); }
    template <class... Args>
    static std::string LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        return Log(fmt::format(format, std::forward<Args>(args)...));
    }
    static void Clear() { Instance().ClearLog(); }

    static void Execute(std::string_view commandString) { Instance().EvalInputString(commandString); }
    /// Names are compared in lower case, and a later entry replaces an earlier one.
    static void RegisterCommand(std::string_view commandString, DebugCommand commandCallback);
    static void UnRegisterCommand(std::string_view commandString);
    static void RegisterWatchVar(WatchVarBase& watchVar);
    static void UnRegisterWatchVar(std::string_view name);

    void LogMessage(Message message);
    void ClearLog();
    void EvalInputString(std::string_view inputString);
    /// The log as plain text.
    const std::string& GetDisplayString();

    int maxLinesForDisplay = 500;
    /// Become the colours of all messages when the console wakes.
    ConsoleColors colors = *Message::Colors;

private:
    /// In the order of first entry.
    template <class T>
    using Table = std::vector<std::pair<std::string, T>>;

    void OnCreate() override;
    void OnDraw() override;

    void RegisterBuiltInCommands();
    void HandleCommandLineKeys();
    void DrawWindow();
    void LogWindow();
    void CopyLogWindow();
    void WatchVarWindow();
    void DrawBottomControls();

    std::deque<Message> m_Messages;
    /// Made on demand.
    std::optional<std::string> m_DisplayString;
    Table<DebugCommand> m_CmdTable;
    Table<Kiln::Ref<WatchVarBase>> m_WatchVarTable;
    History m_History;
    std::string m_InputString;

    Kiln::Rect m_WindowRect;
    Kiln::Vector2 m_LogScrollPos{};
    Kiln::Vector2 m_RawLogScrollPos{};
    Kiln::Vector2 m_WatchVarsScrollPos{};
    /// Of the shown tab's content, as found by the pass before.
    float m_InnerHeight = 0;
    float m_GuiScale = 1;
    int m_ToolbarIndex = 0;
    bool m_IsOpen = false;
    /// A message was added since the log was last scrolled to its end.
    bool m_Dirty = false;
};

}  // namespace TarvanicStudios::Features::Debugging
