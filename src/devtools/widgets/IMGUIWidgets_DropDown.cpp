/*
 * Keeps one open state between a header, which the panel draws, and a list, which OnDraw draws in
 * front while that state is set. Initialise supplies the elements and the skin first. The header
 * then updates the list's place and returns the index chosen so far.
 */
#include "devtools/widgets/IMGUIWidgets_DropDown.h"

#include "devtools/widgets/IMGUIWidgets.h"

namespace TarvanicStudios::Features::IMGUISupport {

namespace Gui = Kiln::Gui;

void IMGUIWidgets_DropDown::Initialise(std::string title, Elements elements, int index, int maxLines,
                                       const Gui::Skin& skin) {
    m_Title = std::move(title);
    Assign(std::move(elements), index, maxLines);
    m_ElementIndexPrevious = index;
    m_GuiSkin = &skin;
    m_Active = false;
    WarnIfEmpty(m_Title);
}

int IMGUIWidgets_DropDown::DrawDropDownPlaceHolder(Kiln::Vector2 offset, bool newHorizontal) {
    const Kiln::Rect header =
        IMGUIWidgets::DropDownMenuPlaceHolder(m_Title, ChosenText(m_Title), m_Active, newHorizontal);
    // The layout pass has no final rectangles yet, so the list keeps its last place then.
    if (Gui::CurrentPass() != Gui::Pass::Layout) Place(offset + Kiln::Vector2{header.x, header.YMax()}, header);
    return m_ElementIndex;
}

void IMGUIWidgets_DropDown::OnDraw() {
    if (!m_GuiSkin || !m_Active) return;
    Gui::CurrentPen().skin = m_GuiSkin;
    Gui::SetDepth(-1);
    if (DrawList()) m_Active = false;
    if (Gui::CurrentPass() == Gui::Pass::PointerDown && !DisplayRect().Contains(Gui::Pointer())) {
        m_Active = false;
        Gui::UseEvent();
    }
    // Comes last, so that the list gets the event before the rest of the screen is blocked.
    Gui::Block(Gui::ScreenRect());
}

}  // namespace TarvanicStudios::Features::IMGUISupport
