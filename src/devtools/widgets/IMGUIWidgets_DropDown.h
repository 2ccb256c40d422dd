#pragma once

#include "devtools/widgets/DropDownList.h"
#include "engine/imgui/Drawer.h"
#include "engine/imgui/Skin.h"

namespace TarvanicStudios::Features::IMGUISupport {

/// A drop-down that a panel adds to its own object: the panel draws the header, and this draws the list in front.
class IMGUIWidgets_DropDown : public Kiln::Gui::Drawer, public DropDownList {
public:
    void Initialise(std::string title, Elements elements, int index, int maxLines, const Kiln::Gui::Skin& skin);
    /// `offset` takes the panel's coordinates to the screen's. Returns the chosen index.
    int DrawDropDownPlaceHolder(Kiln::Vector2 offset, bool newHorizontal);
    bool IsOpen() const { return m_Active; }

private:
    void OnDraw() override;

    std::string m_Title;
    /// Null until it is initialised.
    const Kiln::Gui::Skin* m_GuiSkin = nullptr;
    bool m_Active = false;
};

}  // namespace TarvanicStudios::Features::IMGUISupport
