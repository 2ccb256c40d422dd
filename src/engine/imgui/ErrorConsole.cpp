/*
 * Queues the first line of each log entry that is neither information nor a warning. The draw run
 * only reads that queue and lists it from old to new in the right two fifths of the screen. The
 * console made on first use outlives scene changes, and its queue with it.
 */
#include "engine/imgui/ErrorConsole.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/imgui/Controls.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

namespace Kiln::Gui {
namespace {

constexpr std::size_t kMostLines = 8;
constexpr Color kErrorColor = Color::Hex(0xFF6B6B);

Static<Ref<ErrorConsole>> s_Console;

}  // namespace

ErrorConsole& ErrorConsole::Get() {
    if (!*s_Console) {
        SceneObject& object = CreateObject("ErrorConsole");
        KeepAcrossScenes(object);
        *s_Console = object.AddComponent<ErrorConsole>();
        (*s_Console)->SetEnabled(false);
    }
    return **s_Console;
}

void ErrorConsole::OnCreate() {
    Log::Received().Subscribe(*this, [this](const LogEntry& entry) {
        if (entry.level == LogLevel::Info || entry.level == LogLevel::Warning) return;
        m_Lines.push_back(entry.message.substr(0, entry.message.find('\n')));
        if (m_Lines.size() > kMostLines) m_Lines.pop_front();
    });
}

void ErrorConsole::OnDraw() {
    SetDepth(2);
    CurrentPen().scale = std::max(Screen::Dpi() / 160, 1.0F);
    const Vector2 screen = Screen::Size() / CurrentPen().scale;
    Style style{.padding = {8, 8, 2, 2}, .normal = {Colors::kBlack.WithAlpha(0.85F)}};
    Rect line{0.6F * screen.x, 0, 0.4F * screen.x, NaturalSize({}, style).y};
    line.y = screen.y - line.height * static_cast<float>(m_Lines.size() + 3);

    Label(m_Lines.empty() ? "Kiln Console: no errors" : "Kiln Console", line, &style);
    style.normal.text = kErrorColor;
    for (const std::string& text : m_Lines) {
        line.y += line.height;
        Label(text, line, &style);
    }
}

}  // namespace Kiln::Gui
