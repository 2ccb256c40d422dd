/*
 * Sets up the context for one surface at a time, the drawer's own or one of its windows, and runs
 * its draw function there. The drawer's run declares the windows into a list, and the window runs
 * then work from that list. After a layout run the tree is solved, so that the next pass finds its
 * rectangles.
 */
#include "engine/imgui/Host.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Kiln::Gui {

void Host::RunDrawer() {
    if (Context::Get().pass == Pass::Used) return;
    m_Windows.clear();
    Run({m_DrawerId}, m_Tree, ScreenRect(), {}, [this] { m_Drawer->OnDraw(); });
}

void Host::RunWindows() {
    // A copy, because a window's content may raise a window and so reorder the list.
    std::vector<Window> windows = m_Windows;
    if (CurrentPass() != Pass::Layout && CurrentPass() != Pass::Paint) std::ranges::reverse(windows);
    for (const Window& window : windows) RunWindow(window);
}

void Host::RunWindow(const Window& window) {
    Run({m_DrawerId, window.id}, m_WindowTrees[window.id], window.area, window.pen, [&window] {
        Context& context = Context::Get();
        const Style& style = CurrentSkin().window;
        const Rect area = Rect::FromMinMax({}, window.area.Size() / window.pen.scale);
        context.Block(area);
        context.PaintBackground(area, style, style.normal);
        Style title = style;
        title.padding = {};
        context.PaintContent({0, 0, area.width, style.padding.top}, window.title, title, style.normal.text);
        window.content(window.id);
    });
}

void Host::Run(const SurfaceId& id, LayoutTree& tree, const Rect& area, const Pen& pen,
               const std::function<void()>& draw) {
    Context& context = Context::Get();
    if (!IsRunning() || context.pass == Pass::Used) return;
    // Remembered, because the context's pass turns into `Used` once something takes the event.
    const Pass pass = context.pass;
    context.host = this;
    context.BeginSurface(id, tree, area, pen);
    Guarded(draw);
    context.host = nullptr;

    if (pass == Pass::Layout) {
        // Layout counts in unscaled units: 400 pixels at scale 2 leave 200.
        const Rect room = Rect::FromMinMax({}, area.Size() / pen.scale);
        tree.Solve(id.window ? Shrunk(room, CurrentSkin().window.padding) : room);
    }
    const bool isAimed = pass == Pass::PointerDown || pass == Pass::Wheel;
    if (isAimed && context.SurfaceAt(context.pointer) == id) UseEvent();
    if (pass == Pass::PointerDown && context.pass == Pass::Used) context.press->surface = id;
}

Vector2 Host::Declare(Window window) {
    const Vector2 dragged = std::exchange(m_Dragged[window.id], {});
    window.area = Rect::FromMinMax(window.area.Min() + dragged, window.area.Max() + dragged);
    m_Windows.push_back(std::move(window));
    return dragged;
}

void Host::Raise(int id) {
    // The last in the list is in front: raising 1 of 1, 2, 3 gives 2, 3, 1.
    std::ranges::stable_partition(m_Windows, [id](const Window& window) { return window.id != id; });
}

}  // namespace Kiln::Gui
