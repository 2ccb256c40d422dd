#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Rect.h"
#include "engine/imgui/Skin.h"
#include "engine/input/InputEvent.h"

/// The immediate-mode layer: what a `Drawer` calls from its `OnDraw`. Positions are pixels from the top left of the
/// screen or of the innermost clipping group, scroll view or window.
namespace Kiln::Gui {

/// Why the draw function is running. An input pass turns into `Used` once a control has taken its event.
enum class Pass { Layout, Paint, PointerDown, PointerDrag, PointerUp, Wheel, KeyDown, KeyUp, Text, Used };

Pass CurrentPass();
/// The key of a `KeyDown` or `KeyUp` pass, otherwise none.
Key CurrentKey();
Vector2 Pointer();
/// Keeps the event from all later controls and from the drawers behind this one.
void UseEvent();

/// What applies to the controls that follow.
struct Pen {
    /// Null stands for a plain built-in skin.
    const Skin* skin = nullptr;
    /// Multiplies everything; the other two multiply only backgrounds and only text.
    Color tint = Colors::kWhite;
    Color fillTint = Colors::kWhite;
    Color textTint = Colors::kWhite;
    /// Magnifies about the top left of the screen. Change it only outside groups.
    float scale = 1;
    /// Disabled controls are greyed and take no input.
    bool enabled = true;
    /// Set by every click and by every control whose value the user alters.
    bool changed = false;
};

Pen& CurrentPen();
const Skin& CurrentSkin();
/// Reads and clears the changed flag.
inline bool TakeChanged() {
    return std::exchange(CurrentPen().changed, false);
}

/// Gives a variable another value until the end of the scope.
///
///     const Gui::Scoped tint{Gui::CurrentPen().tint, Colors::kRed};
template <class T>
class [[nodiscard]] Scoped {
public:
    Scoped(T& variable, const std::type_identity_t<T>& value)
        : m_Variable(variable), m_Previous(std::exchange(variable, value)) {}
    ~Scoped() { m_Variable = m_Previous; }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& m_Variable;
    T m_Previous;
};

/// A drawer of lower depth is painted on top and gets input first.
void SetDepth(int depth);
/// Keeps presses and the wheel in this area from whatever is behind the drawer. Controls, windows and groups with a
/// background do so by themselves.
void Block(const Rect& area);
Rect ScreenRect();

/// Clips what follows to `area` and makes its corner the origin. `background` is drawn behind it.
void BeginClip(const Rect& area, const Style* background = nullptr);
void EndClip();

/// Declares a window at `area` on the screen, in front of all drawers of this depth. `content` is called with the id
/// in each pass, outside the drawer's own run. Returns the area, moved by as much as the user has dragged it.
Rect Window(int id, const Rect& area, std::function<void(int)> content, std::string_view title = {});
/// Puts a declared window in front of the drawer's other windows; otherwise the one declared last is.
void RaiseWindow(int id);
/// Last in a window's content: a press in `handle` that no control took drags the window.
void DragWindow(const Rect& handle);

}  // namespace Kiln::Gui
