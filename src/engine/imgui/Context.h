#pragma once

#include <string>
#include <vector>

#include "engine/imgui/Controls.h"
#include "engine/imgui/DisplayList.h"
#include "engine/imgui/LayoutTree.h"
#include "engine/text/TextEditor.h"

namespace Kiln::Gui {

class Host;

/// Names what is drawn in one run: a drawer's own controls, or those of one of its windows.
struct SurfaceId {
    int drawer = 0;
    std::optional<int> window;

    bool operator==(const SurfaceId&) const = default;
};

/// Controls have no identity but their place in the order of their surface.
struct ControlId {
    SurfaceId surface;
    int index = 0;

    bool operator==(const ControlId&) const = default;
};

/// The press that is under way. Positions are on the screen.
struct Press {
    int pointer = 0;
    Vector2 origin{};
    /// What it landed on.
    std::optional<SurfaceId> surface;
    std::optional<ControlId> holder;
    /// A button lets go of a press that turns into a scroll.
    bool isYielding = false;
    /// The holder's own note of where it was taken.
    Vector2 grip{};
};

/// The text control that has the keyboard.
struct Focus {
    ControlId control;
    std::string name;
    TextSelection selection;
    /// Of the text that the selection belongs to.
    std::size_t length = 0;
    int paintedFrame = 0;
};

/// The state behind the layer's functions: the pass that is running, and what the user holds between passes.
class Context {
public:
    static Context& Get();

    /// Starts the run of one surface, whose controls are placed from the corner of `area` on the screen.
    void BeginSurface(const SurfaceId& id, LayoutTree& tree, const Rect& area, const Pen& startPen);
    const SurfaceId& Surface() const { return m_Surface; }
    LayoutTree& Tree() { return *m_Tree; }

    void PushClip(const Rect& area, Vector2 origin);
    void PopClip();
    Rect ToScreen(const Rect& area) const;
    Vector2 FromScreen(Vector2 point) const { return (point - m_Frames.back().origin) / pen.scale; }
    /// The part of `area` that is not clipped away, on the screen.
    Rect Visible(const Rect& area) const { return ToScreen(area).Intersection(m_Frames.back().clip); }

    /// The rectangle of the next control; `describe` is asked for its layout node only while recording.
    template <class Describe>
    Rect Locate(const Place& place, Describe describe) {
        if (const Rect* area = std::get_if<Rect>(&place)) return *area;
        LayoutNode node = m_Tree->IsRecording() ? describe() : LayoutNode{};
        node.limits = std::get<Limits>(place);
        return m_Tree->Add(std::move(node)).rect;
    }
    Rect Locate(const Place& place, const Content& content, const Style& style);

    int NextControl() { return ++m_ControlCount; }
    /// Gives the control a press that has just landed in `area`.
    bool TakePress(int control, const Rect& area);
    bool Holds(int control) const { return press && press->holder == ControlId{m_Surface, control}; }
    bool IsPointerIn(const Rect& area) const { return Visible(area).Contains(pointer); }
    /// The colours for a control as the pointer now treats it.
    const Look& LookOf(const Style& style, int control, const Rect& area) const;

    /// The frontmost surface that blocked this point of the screen in the last frame.
    std::optional<SurfaceId> SurfaceAt(Vector2 point) const;
    void Block(const Rect& area);
    void BeginPainting(bool canHover);

    // These do nothing outside the paint pass.
    void PaintBox(const Rect& area, Color color, const PaintedBox& box = {});
    void PaintBackground(const Rect& area, const Style& style, const Look& look);
    void PaintText(Vector2 corner, TextRun run, Color color);
    void PaintIcon(const Rect& area, std::string_view name, Color color);
    void PaintContent(const Rect& area, const Content& content, const Style& style, Color color);

    Pass pass = Pass::Layout;
    /// The event of an input pass.
    InputEvent event;
    /// On the screen.
    Vector2 pointer{};
    Pen pen;
    Host* host = nullptr;
    std::optional<Press> press;
    std::optional<Focus> focus;
    DisplayList painted;

private:
    struct Frame {
        Vector2 origin;
        Rect clip;
    };
    struct Blocker {
        SurfaceId surface;
        Rect area;
    };

    void Emit(const Rect& area, Color color, decltype(PaintedItem::shape) shape);

    SurfaceId m_Surface;
    LayoutTree* m_Tree = nullptr;
    std::vector<Frame> m_Frames{1};
    int m_ControlCount = 0;
    std::vector<Blocker> m_Blockers;
    std::optional<SurfaceId> m_Hovered;
};

/// The text as `style` shapes it in the current skin, unwrapped.
TextRun RunOf(std::string_view text, const Style& style);
/// The room that the content's icon or the style's check box takes in front of the text.
float LeadOf(const Content& content, const Style& style);
Rect Shrunk(const Rect& area, const Insets& insets);

}  // namespace Kiln::Gui
