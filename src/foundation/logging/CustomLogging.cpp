/*
 * Captures log messages in a bounded queue that the panel, the clipboard and the log dump read.
 * Engine messages arrive through the subscription made in OnEnable, while other code may call
 * HandleLog directly. Either way the level or a tag picks a row of the kind table, stamp and text
 * are parted and coloured, and the oldest messages make room. Messages the class writes itself go
 * out under m_Muted, or the subscription would capture them again.
 */
#include "foundation/logging/CustomLogging.h"

#include <algorithm>

#include "engine/core/Static.h"
#include "engine/scene/Scene.h"
#include "foundation/paths/KilnSupport.h"
#include "foundation/time/UniversalDateTime.h"

namespace TarvanicStudios::Features::Debugging {
namespace {

using enum CustomLogging::eLogTypes;
using Colors = CustomLogging::LogTypeColors;
using Kiln::LogLevel;

struct Kind {
    CustomLogging::eLogTypes type;
    std::string_view name;
    Kiln::Color color;
    std::string_view tag = {};
};

/// Tags are tried in this order.
constexpr Kind kKinds[] = {
    {None, "None", {}},
    {Error, "Error", Colors::m_ColorError},
    {Assert, "Assert", Colors::m_ColorLog},
    {Warning, "Warning", Colors::m_ColorWarning},
    {Log, "Log", Colors::m_ColorLog},
    {Exception, "Exception", Colors::m_ColorError},
    {LogFlow, "LogFlow", Colors::m_ColorFlow, "[FLO"},
    {LogVital, "LogVital", Colors::m_ColorVital, "[VIT"},
    {LogInfo, "LogInfo", Colors::m_ColorInfo, "[INF"},
    {LogIO, "LogIO", Colors::m_ColorIO, "[IO]"},
    {LogProfiler, "LogProfiler", Colors::m_ColorProfiler, "[PRO"},
    {LogActions, "LogActions", Colors::m_ColorActions, "[ACT"},
    {LogKiln, "LogKiln", Colors::m_ColorKiln, "[KIL"},
    {LogUndo, "LogUndo", Colors::m_ColorUndo, "[UND"},
    {LogValue, "LogValue", Colors::m_ColorValue, "[VAL"},
};

Kiln::Static<Kiln::Ref<CustomLogging>> m_Instance;

// Every enumerator needs a row in kKinds, since a missing one would make this dereference the end
// of the table.
const Kind& KindOf(CustomLogging::eLogTypes type) {
    return *std::ranges::find(kKinds, type, &Kind::type);
}

// Only Info messages are searched for tags; a warning that holds "[INFO]" stays a Warning. A level
// outside the switch gives None.
CustomLogging::eLogTypes TypeOf(std::string_view message, LogLevel level) {
    switch (level) {
        case LogLevel::Error: return Error;
        case LogLevel::Assert: return Assert;
        case LogLevel::Warning: return Warning;
        case LogLevel::Exception: return Exception;
        case LogLevel::Info: return CustomLogging::HandleLogMessage(message);
    }
    return None;
}

std::string Colored(const Kind& kind, std::string_view text) {
    if (kind.type == None) return fmt::format("{}</color>", text);
    const auto color = Kiln::Color32::From(kind.color);
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", color.r, color.g, color.b, text);
}

/// Parts "[stamp][TAG] text" into its stamp and its text. Any other message gets the clock's stamp.
std::pair<std::string, std::string_view> StampAndText(const Kind& kind, std::string_view message) {
    // In "[12:05][INFO] Loaded" the stamp ends at 6 and the text starts at 14, which gives "12:05"
    // and "Loaded". The text view points into `message` and lasts no longer than that.
    const std::size_t stampEnd = message.find(']');
    const std::size_t textStart = message.find(' ') + 1;  // 0 when there is no blank
    const std::size_t textEnd = std::min(message.find("</"), message.size());
    // The subtractions below are unsigned: a ']' at 0 or a "</" before the text would wrap round
    // to a huge length, so such messages are kept whole.
    if (kind.tag.empty() || stampEnd == 0 || stampEnd == std::string_view::npos || textEnd < textStart) {
        return {Core::Formatting::UniversalDateTime::GetTimeStamp_HMS_Frame(), message};
    }
    return {std::string{message.substr(1, stampEnd - 1)}, message.substr(textStart, textEnd - textStart)};
}

bool IsShown(const CustomLogging::LogNode& node, int showLogTypes) {
    // Filter 5 passes a Warning, as 4 & 5 is 4, but not a Log, as 8 & 5 is 0. None is 0 and passes
    // every filter.
    return (node.type & showLogTypes) == node.type;
}

std::string LineOf(const CustomLogging::LogNode& node) {
    return fmt::format("{}  :  {}  :  {}\n", KindOf(node.type).name, node.timestamp, node.message);
}

}  // namespace

CustomLogging* CustomLogging::Instance() {
    return *m_Instance;
}

void CustomLogging::OnCreate() {
    if (Instance()) return Kiln::Destroy(Object());
    *m_Instance = this;
    Kiln::KeepAcrossScenes(Object());
}

void CustomLogging::OnEnable() {
    Kiln::Log::Received().Subscribe(*this, [this](const Kiln::LogEntry& entry) {
        if (!m_Muted) HandleLog(entry.message, entry.trace, entry.level);
    });
}

void CustomLogging::OnDisable() {
    Kiln::Log::Received().Unsubscribe(*this);
}

CustomLogging::eLogTypes CustomLogging::HandleLogMessage(std::string_view message) {
    // The table's order decides, not the place in the message: a line with both "[INFO]" and
    // "[FLOW]" becomes LogFlow, whose row comes first.
    for (const Kind& kind : kKinds) {
        if (!kind.tag.empty() && message.find(kind.tag) != std::string_view::npos) return kind.type;
    }
    return Log;
}

void CustomLogging::HandleLog(std::string_view message, std::string_view stackTrace, LogLevel type) {
    const Kind& kind = KindOf(TypeOf(message, type));
    // The message is still captured below, with the kind None.
    if (kind.type == None) {
        ExcludeLogFromLogging(LogLevel::Warning, fmt::format("Unknown Type: {}  {}", static_cast<int>(type), message));
    }
    const auto [stamp, text] = StampAndText(kind, message);
    m_LogNodes.push_back(
        {Colored(kind, stamp), Colored(kind, text), std::string{m_SaveStack ? stackTrace : ""}, kind.type});
    // Trimming comes first, so the count recorded next is within the limit. With a limit of 0 even
    // the new message goes again.
    DropOldest();
    m_NumMessages = GetLogNodeCount();
    m_MessageWaiting = true;
}

void CustomLogging::ExcludeLogFromLogging(LogLevel type, std::string message) {
    if (type != LogLevel::Error && type != LogLevel::Warning && type != LogLevel::Info) return;
    m_Muted = true;
    Kiln::Log::Write(type, std::move(message));
    m_Muted = false;
}

void CustomLogging::ChangeMaxMessages(int maxMessages) {
    // A negative limit would keep DropOldest popping from an empty queue, as 0 > -1 holds.
    m_MaxMessages = std::max(maxMessages, 0);
    DropOldest();
}

void CustomLogging::DropOldest() {
    while (GetLogNodeCount() > m_MaxMessages) m_LogNodes.pop_front();
}

const CustomLogging::LogNode* CustomLogging::FetchMessage(int showLogTypes, int index) const {
    if (index < 0 || index >= GetLogNodeCount()) return nullptr;
    // The pointer survives later captures, since a deque's push_back moves no element, until this
    // message itself is dropped or cleared.
    return IsShown(m_LogNodes[index], showLogTypes) ? &m_LogNodes[index] : nullptr;
}

std::string CustomLogging::FetchMessages(int showLogTypes) {
    m_MessageWaiting = false;
    std::string text;
    for (const LogNode& node : m_LogNodes) {
        if (IsShown(node, showLogTypes)) text += node.message + '\n';
    }
    return text;
}

void CustomLogging::DumpLog() {
    ExcludeLogFromLogging(LogLevel::Info, fmt::format("Num Messages: {}", GetLogNodeCount()));
    // Were these lines captured, each would be appended to the queue while the loop walks it,
    // which invalidates its iterators.
    for (const LogNode& node : m_LogNodes) ExcludeLogFromLogging(LogLevel::Info, LineOf(node) + node.stack);
}

void CustomLogging::CopyLogToClipboard() const {
    std::string text = fmt::format("Num Messages: {}\n\n", GetLogNodeCount());
    for (const LogNode& node : m_LogNodes) text += LineOf(node);
    Core::KilnSupport::KilnSupportFunctions::CopyToClipboard(text);
}

}  // namespace TarvanicStudios::Features::Debugging
