/*
 * Gives console messages their type's prefix and colour, and lets the entered command lines be
 * browsed. A message is formatted once, on construction, while the history keeps a position that
 * `Add` resets.
 */
#include "devtools/console/ConsoleMessage.h"

#include <algorithm>

namespace TarvanicStudios::Features::Debugging {
namespace {

using enum ConsoleMessageType;

// Strips newlines at both ends, then marks each line: "\na\n\nb\n" becomes "= a\n= \n= b\n". Text
// of newlines alone leaves "= \n".
std::string MarkEachLine(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of('\n'), text.size()));
    text = text.substr(0, text.find_last_not_of('\n') + 1);
    std::string marked = "= ";
    for (const char character : text) marked += character == '\n' ? "\n= " : std::string(1, character);
    return marked + '\n';
}

std::string Marked(const std::string& text, ConsoleMessageType type) {
    switch (type) {
        case WARNING: return "* " + text;
        case ERROR: return "** " + text;
        case SYSTEM: return "# " + text;
        case INPUT: return ">>> " + text;
        case OUTPUT: return MarkEachLine(text);
        case NORMAL: break;
    }
    return text;
}

}  // namespace

Kiln::Color ConsoleColors::Of(ConsoleMessageType type) const {
    // Indexed by the enum's value, so the order must follow `ConsoleMessageType`.
    const Kiln::Color byType[] = {defaultColor, warningColor, errorColor, systemColor, inputColor, outputColor};
    return byType[static_cast<int>(type)];
}

// `m_Formatted` is built from `m_Text`, which must therefore stay declared before it.
ConsoleMessage::ConsoleMessage(Text message, Type type, std::optional<Kiln::Color> displayColor)
    : m_Text(std::move(message).value_or("<null>")),
      m_Formatted(Marked(m_Text, type)),
      m_Type(type),
      m_Color(displayColor.value_or(Colors->Of(type))) {}

std::string ConsoleMessage::ToString() const {
    if (m_Type == WARNING) return "[WARNING] " + m_Text;
    if (m_Type == ERROR) return "[ERROR] " + m_Text;
    return m_Formatted;
}

void ConsoleHistory::Add(std::string item) {
    m_History.push_back(std::move(item));
    m_Index = 0;
}

// With three entries, older steps give indices -1 to -3, newest first. A fourth step, or a newer
// step from -1, resets the index to 0 and returns the line saved when browsing began.
std::string ConsoleHistory::Fetch(const std::string& current, bool next) {
    if (m_Index == 0) m_Current = current;
    m_Index += next ? -1 : 1;
    if (m_Index < 0 && -m_Index <= std::ssize(m_History)) return m_History.end()[m_Index];
    m_Index = 0;
    return m_Current;
}

}  // namespace TarvanicStudios::Features::Debugging
