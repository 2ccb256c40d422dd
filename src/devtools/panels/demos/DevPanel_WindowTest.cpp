/*
 * Draws two drop-downs over the same platform names, one put together here from a placeholder row,
 * a list and a window, the other a ready-made menu. Both work on m_ElementIndex, so they show the
 * same choice. OnShow has to run before GUI_Content, because it fills the list and creates the
 * menu.
 */
#include "devtools/panels/demos/DevPanel_WindowTest.h"

#include "devtools/diagnostics/DisplayText.h"
#include "devtools/panels/BuildIdentityRows.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/platform/Device.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

constexpr int kVisibleLines = 4;

DropDownList::Elements PlatformNames() {
    using enum Kiln::PlatformKind;
    DropDownList::Elements names;
    for (const auto kind :
         {MacEditor, MacPlayer, WindowsPlayer, WindowsEditor, IPhonePlayer, AndroidPlayer, LinuxPlayer, WebPlayer}) {
        names.push_back(ToString(kind));
    }
    return names;
}

}  // namespace

void DevPanel_WindowTest::OnShow() {
    m_ElementIndex = 0;
    m_List.Assign(PlatformNames(), 0, kVisibleLines);
    m_DDMTester.emplace("Kiln Quality Level", PlatformNames(), 0, kVisibleLines);
}

void DevPanel_WindowTest::GUI_Content() {
    DrawBuildIdentityRows();
    IMGUIWidgets::LabelInfo("Kiln", kKilnVersion);
    DrawHandMadeList();
    DrawBuildIdentityRows();
    m_DDMTester->DrawDropDownMenu(ContentOrigin(), m_ElementIndex);
}

void DevPanel_WindowTest::DrawHandMadeList() {
    IMGUIWidgets::DropDownMenuPlaceHolder("RuntimePlatform", m_List.GetNameByIndex(m_ElementIndex), m_ActiveToggle,
                                          m_DropdownRect, true);
    if (!m_ActiveToggle) return;
    // The placeholder row has to be drawn first, since it supplies the rectangle from which the
    // window is placed.
    Gui::Window(1, m_List.PlaceInWindow(m_DropdownRect, ContentOrigin()), [this](int) { DrawDropDown(); });
    // The window keeps the presses inside it, so one that arrives here is outside.
    if (Gui::CurrentPass() == Gui::Pass::PointerDown) {
        m_ActiveToggle = false;
        Gui::UseEvent();
    }
}

void DevPanel_WindowTest::DrawDropDown() {
    if (!m_List.DrawList()) return;
    m_ActiveToggle = false;
    m_ElementIndex = m_List.GetCurrentIndex();
    // The menu keeps an index of its own and must be told. The hand-made row needs no such step,
    // because it looks its caption up from m_ElementIndex in each pass.
    m_DDMTester->SetIndex(m_ElementIndex);
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
