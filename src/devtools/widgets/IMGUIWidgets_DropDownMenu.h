#pragma once

#include "devtools/widgets/DropDownList.h"

namespace TarvanicStudios::Features::IMGUISupport {

/// A drop-down that its owner draws. The list opens in a window, in front of another that catches all other presses.
class IMGUIWidgets_DropDownMenu : public DropDownList {
public:
    /// Without a list the header says that it is missing.
    IMGUIWidgets_DropDownMenu(std::string title, std::optional<Elements> elementsList, int index, int maxLines);

    /// `dropdownOffset` takes the owner's coordinates to the screen's. True once after a choice, which is then in
    /// `index`.
    bool DrawDropDownMenu(Kiln::Vector2 dropdownOffset, int& index);
    bool IsOpen() const { return m_ActiveToggle; }

private:
    void Setup(Kiln::Vector2 dropdownOffset);
    void DrawMenuWindow();
    void DummyWindow();

    std::string m_Title;
    Kiln::Rect m_DropdownRect;
    Kiln::Rect m_DropDownWindowRect{20, 20, 320, 50};
    bool m_HasList;
    bool m_ActiveToggle = false;
    bool m_HasChanged = false;
};

}  // namespace TarvanicStudios::Features::IMGUISupport
