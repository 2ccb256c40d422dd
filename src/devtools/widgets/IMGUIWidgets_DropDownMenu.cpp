/*
 * Runs a drop-down inside its owner's drawing call: the header opens the list, and two windows
 * then show it and catch the presses beside it. The window callbacks only set members, and
 * DrawDropDownMenu turns these into its result, so the owner has to keep calling it while the list
 * is open.
 */
#include "devtools/widgets/IMGUIWidgets_DropDownMenu.h"

#include "devtools/widgets/IMGUIWidgets.h"

namespace TarvanicStudios::Features::IMGUISupport {
namespace {

namespace Gui = Kiln::Gui;

constexpr int kListWindow = 1;
constexpr int kCatcherWindow = 2;

}  // namespace

IMGUIWidgets_DropDownMenu::IMGUIWidgets_DropDownMenu(std::string title, std::optional<Elements> elementsList, int index,
                                                     int maxLines)
    : m_Title(std::move(title)), m_HasList(elementsList.has_value()) {
    // A missing list becomes an empty one here, and only `m_HasList` still tells the two apart.
    Assign(std::move(elementsList).value_or(Elements{}), index, maxLines);
    WarnIfEmpty(m_Title);
}

bool IMGUIWidgets_DropDownMenu::DrawDropDownMenu(Kiln::Vector2 dropdownOffset, int& index) {
    if (!m_HasList) {
        IMGUIWidgets::LabelInfo(m_Title, "Missing List Array");
        return false;
    }
    if (IMGUIWidgets::DropDownMenuPlaceHolder(m_Title, ChosenText(m_Title), m_ActiveToggle, m_DropdownRect, true)) {
        Setup(dropdownOffset);
    }
    if (m_ActiveToggle) {
        Gui::Window(kCatcherWindow, Gui::ScreenRect(), [this](int) { DummyWindow(); });
        m_DropDownWindowRect = Gui::Window(kListWindow, m_DropDownWindowRect, [this](int) { DrawMenuWindow(); });
    }
    // A choice waits in `m_HasChanged` until a call gets here, and the exchange clears it so that
    // it is reported once.
    if (!std::exchange(m_HasChanged, false)) return false;
    index = m_ElementIndex;
    return true;
}

void IMGUIWidgets_DropDownMenu::Setup(Kiln::Vector2 dropdownOffset) {
    m_DropDownWindowRect = PlaceInWindow(m_DropdownRect, dropdownOffset);
    ScrollToChosen();
}

void IMGUIWidgets_DropDownMenu::DrawMenuWindow() {
    if (!DrawList()) return;
    m_ActiveToggle = false;
    m_HasChanged = true;
}

void IMGUIWidgets_DropDownMenu::DummyWindow() {
    // A press on the list is left unused for the list's own window. Any other press closes the
    // list without setting `m_HasChanged`.
    if (Gui::CurrentPass() != Gui::Pass::PointerDown || m_DropDownWindowRect.Contains(Gui::Pointer())) return;
    m_ActiveToggle = false;
    Gui::UseEvent();
}

}  // namespace TarvanicStudios::Features::IMGUISupport
