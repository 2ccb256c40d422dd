#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/imgui/Drawer.h"

namespace TarvanicStudios::Features::IMGUISupport {

/// Reports the screen's colour under the pointer in every frame, until a press ends that.
class IMGUIWidgets_ScreenColorPicker : public Kiln::Gui::Drawer {
public:
    using UpdateColorCallback = std::function<void(const Kiln::Color& picked, bool finished)>;

    void Initialise(UpdateColorCallback updateColorCallback);

private:
    void OnDraw() override;
    void OnHide() override { StopAllRoutines(); }
    Kiln::Routine Pick();

    Kiln::Color m_PickedColor = Kiln::Colors::kClear;
    UpdateColorCallback m_UpdateColorCallback;
};

}  // namespace TarvanicStudios::Features::IMGUISupport
