/*
 * Keeps a single console that logs messages, runs text commands and shows watched values. Static
 * calls reach it through Instance, which finds or creates the component, and then change its
 * message list or one of its two tables. A typed line goes through EvalInputString, which echoes
 * it, looks up its first word and logs what the command returns. OnDraw trims the log, handles the
 * toggle key and draws the window with the chosen tab. Code that changes the messages must also
 * reset m_DisplayString, or the Copy Log tab shows stale text.
 */
#include "devtools/console/DebugConsole.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "devtools/console/WatchVar.h"
#include "devtools/diagnostics/KilnCapabilitiesInfo.h"
#include "devtools/widgets/WidgetStyles.h"
#include "engine/core/Log.h"
#include "engine/imgui/Controls.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Features::Debugging {
namespace {

namespace Gui = Kiln::Gui;
using Core::KilnSupport::KilnCapabilitiesInfo::ExportCapabilitiesToConsole;
using Kiln::Rect;

constexpr std::string_view kEntryField = "DebugConsoleEntryField";
constexpr int kWindowId = -1111;
constexpr float kWidth = 800;
constexpr float kHeight = 600;
// With a height of 600 the scroll area covers y 20 to 532, the entry row 538 to 562 and the
// toolbar 566 to 591, so the three do not overlap.
constexpr Rect kScrollRect{10, 20, kWidth - 20, kHeight - 88};
constexpr Rect kInputRect{10, kHeight - 62, kWidth - 72, 24};
constexpr Rect kEnterRect{kWidth - 60, kHeight - 62, 50, 24};
constexpr Rect kToolbarRect{16, kHeight - 34, kWidth - 184, 25};
constexpr Rect kMessageLine{4, 0, kWidth - 36, 20};
constexpr float kLineOffset = -4;
constexpr float kWatchRowGap = 4;
constexpr Gui::ScrollBars kBars{.vertical = Gui::BarMode::Always};

Kiln::Static<Kiln::Ref<DebugConsole>> s_Instance;

// Compares names exactly; callers that want case ignored must pass lower case on both sides.
auto FindEntry(auto& table, std::string_view name) {
    return std::ranges::find_if(table, [name](const auto& entry) { return entry.first == name; });
}

// A replaced entry keeps its place, so the table stays in the order of first entry.
void Enter(auto& table, const std::string& name, auto value) {
    if (const auto entry = FindEntry(table, name); entry != table.end()) {
        entry->second = std::move(value);
    } else {
        table.emplace_back(name, std::move(value));
    }
}

void Remove(auto& table, std::string_view name) {
    if (const auto entry = FindEntry(table, name); entry != table.end()) table.erase(entry);
}

/// Shares a row between a name and a value: the one that does not fit is wrapped.
std::pair<float, float> WatchWidths(std::string_view name, std::string_view value, float room) {
    const Gui::Skin& skin = Gui::CurrentSkin();
    const float nameWidth = Gui::NaturalSize(name, skin.label).x;
    const float valueWidth = Gui::NaturalSize(value, skin.textArea).x;
    // In a room of 760, a name of 100 and a value of 900 do not fit together. The name alone
    // would, so it shrinks to its least width, say 60, and the value wraps in 700. A name of 800
    // wraps instead and leaves the value its least width.
    if (nameWidth + valueWidth <= room) return {nameWidth, valueWidth};
    const float forName =
        nameWidth <= room ? Gui::LeastWidth(name, skin.label) : room - Gui::LeastWidth(value, skin.textArea);
    return {forName, room - forName};
}

}  // namespace

DebugConsole& DebugConsole::Instance() {
    // A console already in the scene is adopted before a new one is created.
    if (!*s_Instance) *s_Instance = Kiln::FindComponent<DebugConsole>();
    if (!*s_Instance) *s_Instance = Kiln::CreateObject("__Debug Console__").AddComponent<DebugConsole>();
    return **s_Instance;
}

std::string DebugConsole::Log(std::string message, MessageType messageType, std::optional<Kiln::Color> displayColor) {
    DebugConsole& console = Instance();  // it sets the default colours as it wakes
    console.LogMessage(Message{message, messageType, displayColor});
    return message;
}

void DebugConsole::RegisterCommand(std::string_view commandString, DebugCommand commandCallback) {
    // EvalInputString looks commands up in lower case, so a name stored with capitals would never
    // be found.
    Enter(Instance().m_CmdTable, Core::Text::ToLower(commandString), std::move(commandCallback));
}

void DebugConsole::UnRegisterCommand(std::string_view commandString) {
    Remove(Instance().m_CmdTable, Core::Text::ToLower(commandString));
}

void DebugConsole::RegisterWatchVar(WatchVarBase& watchVar) {
    // The key is a copy of the name, but the value is a reference, so the table shows what the
    // variable holds when it is drawn.
    Enter(Instance().m_WatchVarTable, watchVar.Name, &watchVar);
}

void DebugConsole::UnRegisterWatchVar(std::string_view name) {
    Remove(Instance().m_WatchVarTable, name);
}

void DebugConsole::LogMessage(Message message) {
    m_Messages.push_back(std::move(message));
    m_DisplayString.reset();
    m_Dirty = true;
}

void DebugConsole::ClearLog() {
    m_Messages.clear();
    m_DisplayString.reset();
}

// Joins the messages only after a change. The returned reference holds until the log next changes,
// because the reset destroys the string.
const std::string& DebugConsole::GetDisplayString() {
    if (!m_DisplayString) {
        m_DisplayString.emplace();
        for (const Message& message : m_Messages) *m_DisplayString += message.ToString() + '\n';
    }
    return *m_DisplayString;
}

void DebugConsole::EvalInputString(std::string_view inputString) {
    const std::string line{Core::Text::Trim(inputString)};
    LogMessage(Message::Input(line));
    // An empty line is echoed but neither remembered nor run, so words.front() below is not
    // reached without a word.
    if (line.empty()) return;
    m_History.Add(line);

    // The arguments are lowered too: "Help Me" becomes "help" and "me", while the log and the
    // history keep the line as typed.
    std::istringstream stream{Core::Text::ToLower(line)};
    const std::vector<std::string> words(std::istream_iterator<std::string>{stream}, {});
    if (const auto entry = FindEntry(m_CmdTable, words.front()); entry != m_CmdTable.end()) {
        // Growing or erasing from the vector would move or destroy the function while it is still
        // running.
        const DebugCommand command = entry->second;  // it may change the table
        // Logged after the command has run, so "clear" also removes its own echoed line and leaves
        // just its output.
        LogMessage(Message::Output(command(words)));
    } else {
        LogMessage(Message::Output(fmt::format("*** Unknown Command: {} ***", words.front())));
    }
}

void DebugConsole::OnCreate() {
    Kiln::Log::Info("DEBUG_CONSOLE: Awake");
    // A second console removes itself here, before it can replace the shared colours or register
    // commands.
    if (*s_Instance && *s_Instance != this) {
        Kiln::DestroyNow(*this);
        return;
    }
    *s_Instance = this;
    // 240 dpi gives a scale of 1.5; 168 dpi gives 1.05, which is under the threshold and leaves
    // the scale at 1.
    if (const float scale = Kiln::Screen::Dpi() / 160; scale >= 1.1F) m_GuiScale = scale;
    *Message::Colors = colors;
    m_WindowRect = {30, 30, kWidth, kHeight};

    LogMessage(Message::System(" Tarvanic Studios foundation library, build -1"));
    LogMessage(Message::System(" Made by Tarvanic Studios for Orivale"));
    LogMessage(Message::Log(""));
    LogMessage(Message::System(fmt::format(" DebugConsole version {}", VERSION)));
    LogMessage(Message::System(" type 'help' for available commands."));
    LogMessage(Message::Log(""));
    // RegisterCommand goes through Instance, so s_Instance must already refer to this console for
    // the commands to land in its own table.
    RegisterBuiltInCommands();
    LogMessage(Message::Log(ExportCapabilitiesToConsole()));
}

void DebugConsole::RegisterBuiltInCommands() {
    // The built-in commands may capture this because the table that holds them is a member of the
    // same console.
    RegisterCommand("close", [this](const auto&) {
        m_IsOpen = false;
        return "closed";
    });
    RegisterCommand("clear", [this](const auto&) {
        ClearLog();
        return "clear";
    });
    RegisterCommand("sys", [](const auto&) { return ExportCapabilitiesToConsole(); });
    RegisterCommand("help", [this](const auto&) {
        std::string list = ":: Command List ::\n";
        for (const auto& [name, command] : m_CmdTable) list += name + '\n';
        return list + " \n";
    });
}

void DebugConsole::OnDraw() {
    Gui::CurrentPen().skin = &*IMGUISupport::WidgetStyles::m_DebugConsoleSkin;
    const Gui::Scoped scale{Gui::CurrentPen().scale, Gui::CurrentPen().scale * m_GuiScale};
    // With a limit of 500 and 503 messages the oldest three go. A negative limit counts as 0 and
    // empties the log.
    while (std::ssize(m_Messages) > std::max(maxLinesForDisplay, 0)) {
        m_Messages.pop_front();
        m_DisplayString.reset();
    }
    const bool isKeyUp = Gui::CurrentPass() == Gui::Pass::KeyUp;
    // Tested before the return for a closed console, since otherwise the key could close the
    // window but not open it.
    if (isKeyUp && Gui::CurrentKey() == *toggleKey) m_IsOpen = !m_IsOpen;
    if (!m_IsOpen) return;

    m_WindowRect = Gui::Window(kWindowId, m_WindowRect, [this](int) { DrawWindow(); }, "Debug Console");
    Gui::RaiseWindow(kWindowId);
    if (isKeyUp && Gui::FocusedName() == kEntryField) HandleCommandLineKeys();
    // The flag is cleared in the paint pass alone. Messages that arrive while the console is
    // closed leave it set, so both log tabs jump to the end at the first paint after opening.
    if (Gui::CurrentPass() == Gui::Pass::Paint && std::exchange(m_Dirty, false)) {
        m_LogScrollPos.y = m_RawLogScrollPos.y = 50000;
    }
}

void DebugConsole::HandleCommandLineKeys() {
    const Kiln::Key key = Gui::CurrentKey();
    // The exchange takes the text and empties the entry field in one step.
    if (key == Kiln::Key::Return) EvalInputString(std::exchange(m_InputString, {}));
    if (key == Kiln::Key::Up || key == Kiln::Key::Down) {
        m_InputString = m_History.Fetch(m_InputString, key == Kiln::Key::Up);
    }
}

void DebugConsole::DrawWindow() {
    constexpr std::array kWindowMethods{&DebugConsole::LogWindow, &DebugConsole::CopyLogWindow,
                                        &DebugConsole::WatchVarWindow};
    Gui::Box({}, kScrollRect);
    // The order of kWindowMethods must match kTabs in DrawBottomControls; at throws if the index
    // has no method.
    std::invoke(kWindowMethods.at(m_ToolbarIndex), *this);
    DrawBottomControls();
}

void DebugConsole::LogWindow() {
    // The content height is known only after the lines are laid out, so the view opens with the
    // height found by the pass before.
    const Gui::ScrollView view{m_LogScrollPos, kScrollRect, {kMessageLine.width, m_InnerHeight}, kBars};
    Rect line = kMessageLine;
    for (const Message& message : m_Messages) {
        const Gui::Scoped color{Gui::CurrentPen().textTint, message.Color()};
        line.height = Gui::HeightAtWidth(message.ToGUIString(), Gui::CurrentSkin().label, line.width);
        Gui::Label(message.ToGUIString(), line);
        // The negative offset draws lines closer together: after heights of 20 and 36, the second
        // line starts at 16 and the third at 48.
        line.y += line.height + kLineOffset;
    }
    m_InnerHeight = std::max(line.y, kScrollRect.height);
}

void DebugConsole::CopyLogWindow() {
    Rect area = kMessageLine;
    // The text is one block that can be measured beforehand, so this tab does not need
    // m_InnerHeight.
    area.height = Gui::HeightAtWidth(GetDisplayString(), Gui::CurrentSkin().textArea, area.width);
    area.height = std::max(area.height, kScrollRect.height);
    const Gui::ScrollView view{m_RawLogScrollPos, kScrollRect, area.Size(), kBars};
    Gui::TextArea(GetDisplayString(), area);
}

void DebugConsole::WatchVarWindow() {
    // Drops the rows of variables that no longer exist, so the loop below can use each reference
    // without a test.
    std::erase_if(m_WatchVarTable, [](const auto& entry) { return !entry.second; });
    const Gui::Skin& skin = Gui::CurrentSkin();
    const Gui::ScrollView view{m_WatchVarsScrollPos, kScrollRect, {kMessageLine.width, m_InnerHeight}, kBars};
    constexpr float kRoom = kMessageLine.width - kMessageLine.x;
    float y = 0;
    for (const auto& [key, watchVar] : m_WatchVarTable) {
        const std::string name = key + ":";
        const std::string value = watchVar->ToString();
        const auto [nameWidth, valueWidth] = WatchWidths(name, value, kRoom);
        const Rect nameRect{kMessageLine.x, y, nameWidth, Gui::HeightAtWidth(name, skin.label, nameWidth)};
        // Values end at the same right edge: one 200 wide starts at 4 + 760 - 200 = 564 and ends
        // at 764.
        const Rect valueRect{nameRect.x + kRoom - valueWidth, y, valueWidth,
                             Gui::HeightAtWidth(value, skin.textArea, valueWidth)};
        Gui::Label(name, nameRect);
        Gui::TextArea(value, valueRect);
        // The taller cell sets the row height, so a wrapped name or value does not run into the
        // next row.
        y += std::max(nameRect.height, valueRect.height) + kWatchRowGap;
    }
    m_InnerHeight = std::max(y, kScrollRect.height);
}

void DebugConsole::DrawBottomControls() {
    static const std::array<std::string, 3> kTabs{"Log", "Copy Log", "Watch Vars"};
    Gui::TextField(m_InputString, kInputRect, {.name = kEntryField});
    if (Gui::Button("Enter", kEnterRect)) EvalInputString(std::exchange(m_InputString, {}));
    m_ToolbarIndex = Gui::Choice(m_ToolbarIndex, kTabs, kTabs.size(), kToolbarRect);
    // The drag area is larger than the window, so it covers all of it.
    Gui::DragWindow({0, 0, 10000, 10000});
}

}  // namespace TarvanicStudios::Features::Debugging
