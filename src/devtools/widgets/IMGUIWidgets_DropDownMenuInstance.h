#pragma once

#include <functional>

#include "devtools/widgets/DropDownList.h"
#include "engine/imgui/Drawer.h"
#include "engine/imgui/Skin.h"

namespace TarvanicStudios::Features::IMGUISupport {

/// A list that opens on demand in front of everything, reports its outcome once and switches itself off.
class IMGUIWidgets_DropDownMenuInstance : public Kiln::Gui::Drawer, public DropDownList {
public:
    /// A dismissal gives (false, "", -1, -1).
    using DropDownMenuCallback = std::function<void(bool success, const std::string& result, int index, int lastIndex)>;

    void Initialise(Elements elementsList, int index, int maxLines, const Kiln::Gui::Skin& skin,
                    DropDownMenuCallback ddmCallback, Kiln::Vector2 offset, const Kiln::Rect& rect);
    /// Call it in every pass while the list is open, so that it follows a scrolled panel.
    void UpdateOffset(Kiln::Vector2 offset, const Kiln::Rect& rect);

private:
    void OnCreate() override { SetEnabled(false); }
    void OnDraw() override;

    DropDownMenuCallback m_EventCallback;
    const Kiln::Gui::Skin* m_GuiSkin = nullptr;
};

}  // namespace TarvanicStudios::Features::IMGUISupport
