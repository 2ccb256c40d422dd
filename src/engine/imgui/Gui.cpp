/*
 * Forwards the calls of a draw function to the shared context, which holds the current pass, event
 * and pen, and to the host whose drawer is running. Depth and window calls go through that host,
 * so they need a draw run around them. A window is only declared here; its content runs later,
 * from the host.
 */
#include "engine/imgui/Gui.h"

#include "engine/imgui/Host.h"
#include "engine/platform/Screen.h"

namespace Kiln::Gui {

Pass CurrentPass() {
    return Context::Get().pass;
}

Key CurrentKey() {
    return CurrentPass() == Pass::KeyDown || CurrentPass() == Pass::KeyUp ? Context::Get().event.key : Key::None;
}

Vector2 Pointer() {
    return Context::Get().FromScreen(Context::Get().pointer);
}

void UseEvent() {
    if (CurrentPass() != Pass::Layout && CurrentPass() != Pass::Paint) Context::Get().pass = Pass::Used;
}

Pen& CurrentPen() {
    return Context::Get().pen;
}

const Skin& CurrentSkin() {
    static const Skin kPlain;
    return CurrentPen().skin ? *CurrentPen().skin : kPlain;
}

void SetDepth(int depth) {
    Context::Get().host->SetDepth(depth);
}

void Block(const Rect& area) {
    Context::Get().Block(area);
}

Rect ScreenRect() {
    return Rect::FromMinMax({}, Screen::Size());
}

void BeginClip(const Rect& area, const Style* background) {
    // Comes first, while `area` still counts from the outer origin.
    if (background) Box({}, area, background);
    Context::Get().PushClip(area, area.Min());
}

void EndClip() {
    Context::Get().PopClip();
}

Rect Window(int id, const Rect& area, std::function<void(int)> content, std::string_view title) {
    Context& context = Context::Get();
    Pen pen = context.pen;
    pen.changed = false;
    const Rect onScreen = Rect::FromMinMax(glm::round(area.Min() * pen.scale), glm::round(area.Max() * pen.scale));
    const Vector2 moved =
        context.host->Declare({id, onScreen, std::string(title), std::move(content), pen}) / pen.scale;
    // The distance is handed out once, so a caller that does not pass the returned area next time
    // sees the window jump back.
    return {area.x + moved.x, area.y + moved.y, area.width, area.height};
}

void RaiseWindow(int id) {
    Context::Get().host->Raise(id);
}

void DragWindow(const Rect& handle) {
    Context& context = Context::Get();
    const int control = context.NextControl();
    if (context.TakePress(control, handle)) context.press->grip = context.pointer;
    if (context.pass == Pass::PointerDrag && context.Holds(control) && context.Surface().window) {
        // The grip moves along with the pointer, so each pass adds only the latest step: 100 to
        // 104 to 109 adds 4, then 5.
        context.host->Drag(*context.Surface().window,
                           context.pointer - std::exchange(context.press->grip, context.pointer));
        UseEvent();
    }
}

}  // namespace Kiln::Gui
