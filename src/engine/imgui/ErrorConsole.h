#pragma once

#include <deque>
#include <string>

#include "engine/imgui/Drawer.h"

namespace Kiln::Gui {

/// The engine's developer console: it collects the newest logged errors, and lists them at the bottom right of the
/// screen while it is enabled.
class ErrorConsole : public Drawer {
public:
    /// The console of this run, which is made, hidden, on first use.
    static ErrorConsole& Get();

    void Clear() { m_Lines.clear(); }

private:
    void OnCreate() override;
    void OnDraw() override;

    std::deque<std::string> m_Lines;
};

}  // namespace Kiln::Gui
