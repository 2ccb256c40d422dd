#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Static.h"

namespace TarvanicStudios::Features::Debugging {

enum class ConsoleMessageType { NORMAL, WARNING, ERROR, SYSTEM, INPUT, OUTPUT };

struct ConsoleColors {
    Kiln::Color defaultColor = Kiln::Colors::kWhite;
    Kiln::Color warningColor = Kiln::Colors::kYellow;
    Kiln::Color errorColor = Kiln::Colors::kRed;
    Kiln::Color systemColor = Kiln::Colors::kGreen;
    Kiln::Color inputColor = Kiln::Colors::kGreen;
    Kiln::Color outputColor = Kiln::Colors::kCyan;

    Kiln::Color Of(ConsoleMessageType type) const;
};

/// One entry of the debug console's log.
class ConsoleMessage {
public:
    using Type = ConsoleMessageType;
    /// Nothing reads as "<null>".
    using Text = std::optional<std::string>;

    /// What a message without a colour of its own gets.
    static inline Kiln::Static<ConsoleColors> Colors;

    explicit ConsoleMessage(Text message, Type type = Type::NORMAL, std::optional<Kiln::Color> displayColor = {});

    static ConsoleMessage Log(Text message) { return ConsoleMessage{std::move(message)}; }
    static ConsoleMessage System(Text message) { return ConsoleMessage{std::move(message), Type::SYSTEM}; }
    static ConsoleMessage Warning(Text message) { return ConsoleMessage{std::move(message), Type::WARNING}; }
    static ConsoleMessage Error(Text message) { return ConsoleMessage{std::move(message), Type::ERROR}; }
    static ConsoleMessage Output(Text message) { return ConsoleMessage{std::move(message), Type::OUTPUT}; }
    static ConsoleMessage Input(Text message) { return ConsoleMessage{std::move(message), Type::INPUT}; }

    /// As the log shows it, marked by type.
    const std::string& ToGUIString() const { return m_Formatted; }
    /// As the plain-text log has it.
    std::string ToString() const;
    const Kiln::Color& Color() const { return m_Color; }

private:
    std::string m_Text;
    std::string m_Formatted;
    Type m_Type;
    Kiln::Color m_Color;
};

/// The command lines entered so far, browsed with the arrow keys.
class ConsoleHistory {
public:
    void Add(std::string item);
    /// Steps to the next older entry, or else to the next newer one. Past either end lies the line that was being
    /// typed.
    std::string Fetch(const std::string& current, bool next);

private:
    std::vector<std::string> m_History;
    /// Counted back from the end; 0 while not browsing.
    int m_Index = 0;
    std::string m_Current;
};

}  // namespace TarvanicStudios::Features::Debugging
