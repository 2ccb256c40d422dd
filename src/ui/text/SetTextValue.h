#pragma once

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"

namespace TarvanicStudios::CanvasUI::Widgets {

/// On a label inside a slider: shows the slider's value. Subscribe `SetValue` to the slider's `ValueChanged`.
class SetTextValue : public Kiln::Component {
public:
    float value() const { return m_Value; }
    void SetValue(float newValue) {
        m_Value = newValue;
        GetComponent<Kiln::Label>()->SetText(fmt::format("{:.{}f}", m_Value, m_ShowAsInt ? 0 : 2));
    }

    /// Otherwise with two decimals.
    bool m_ShowAsInt = true;

private:
    void OnFirstFrame() override {
        if (const auto* slider = Object().GetComponentInParent<Kiln::Slider>()) SetValue(slider->Value());
    }

    float m_Value = 0;
};

}  // namespace TarvanicStudios::CanvasUI::Widgets
