#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

namespace Orivale::UI {

/// Shrinks the title graphic on a screen that is not wide.
class UITitleScreenGraphicSizer : public Kiln::Component {
public:
    float tabletScale = 0.8F;

private:
    static constexpr float kWideRatio = 1.65F;

    void OnCreate() override {
        const Kiln::Vector2 screen = Kiln::Screen::Size();
        if (screen.x / screen.y < kWideRatio) Transform().SetLocalScale(Kiln::Vector3{tabletScale});
    }
};

}  // namespace Orivale::UI
