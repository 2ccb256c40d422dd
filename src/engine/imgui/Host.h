#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/imgui/Context.h"
#include "engine/imgui/Drawer.h"

namespace Kiln::Gui {

/// Runs the passes of one drawer and of its windows, and keeps their layouts from one pass to the next.
class Host {
public:
    struct Window {
        int id = 0;
        /// On the screen.
        Rect area;
        std::string title;
        std::function<void(int)> content;
        Pen pen;
    };

    explicit Host(Drawer& drawer) : m_Drawer(drawer), m_DrawerId(drawer.InstanceId()) {}

    bool Serves(const Drawer& drawer) const { return m_Drawer == &drawer; }
    bool IsRunning() const { return m_Drawer && m_Drawer->IsActiveAndEnabled(); }
    int Depth() const { return m_Depth; }

    /// Runs the current pass through the drawer, which declares its windows anew.
    void RunDrawer();
    /// Runs the current pass through the declared windows: front to back for input, otherwise back to front.
    void RunWindows();

    void SetDepth(int depth) { m_Depth = depth; }
    /// Returns how far the user has dragged the window since it was last declared, on the screen.
    Vector2 Declare(Window window);
    void Raise(int id);
    void Drag(int id, Vector2 distance) { m_Dragged[id] += distance; }

private:
    void RunWindow(const Window& window);
    void Run(const SurfaceId& id, LayoutTree& tree, const Rect& area, const Pen& pen,
             const std::function<void()>& draw);

    Ref<Drawer> m_Drawer;
    int m_DrawerId;
    int m_Depth = 0;
    LayoutTree m_Tree;
    std::vector<Window> m_Windows;
    std::map<int, LayoutTree> m_WindowTrees;
    std::map<int, Vector2> m_Dragged;
};

}  // namespace Kiln::Gui
