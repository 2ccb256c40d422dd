/*
 * Shows a list from Initialise until an element is chosen or a press or wheel turn falls outside
 * it. OnDraw then uses up the event, disables the drawer and hands the outcome to the callback, if
 * there is one.
 */
#include "devtools/widgets/IMGUIWidgets_DropDownMenuInstance.h"

#include "engine/imgui/Gui.h"

namespace TarvanicStudios::Features::IMGUISupport {

namespace Gui = Kiln::Gui;

void IMGUIWidgets_DropDownMenuInstance::Initialise(Elements elementsList, int index, int maxLines,
                                                   const Gui::Skin& skin, DropDownMenuCallback ddmCallback,
                                                   Kiln::Vector2 offset, const Kiln::Rect& rect) {
    Assign(std::move(elementsList), index, maxLines);
    m_EventCallback = std::move(ddmCallback);
    m_GuiSkin = &skin;
    WarnIfEmpty({});
    SetEnabled(true);
    UpdateOffset(offset, rect);
}

void IMGUIWidgets_DropDownMenuInstance::UpdateOffset(Kiln::Vector2 offset, const Kiln::Rect& rect) {
    // Other passes leave the place alone, including a call from Initialise. A `rect` at (10, 50)
    // with an offset of (100, 200) puts the list at (110, 251), one unit below the top of `rect`.
    if (Gui::CurrentPass() == Gui::Pass::Paint) Place(offset + rect.Min() + Kiln::Vector2{0, 1}, rect);
}

void IMGUIWidgets_DropDownMenuInstance::OnDraw() {
    Gui::CurrentPen().skin = m_GuiSkin;
    Gui::SetDepth(-10);
    Gui::Block(Gui::ScreenRect());
    const bool wasChosen = DrawList();
    const bool isAimed = Gui::CurrentPass() == Gui::Pass::PointerDown || Gui::CurrentPass() == Gui::Pass::Wheel;
    if (!wasChosen && !(isAimed && !DisplayRect().Contains(Gui::Pointer()))) return;

    Gui::UseEvent();
    // Done before the callback runs, so that an enable made there is not undone afterwards.
    SetEnabled(false);
    if (!m_EventCallback) return;
    if (wasChosen) {
        m_EventCallback(true, GetNameByIndex(m_ElementIndex), m_ElementIndex, m_ElementIndexPrevious);
    } else {
        m_EventCallback(false, {}, -1, -1);
    }
}

}  // namespace TarvanicStudios::Features::IMGUISupport
