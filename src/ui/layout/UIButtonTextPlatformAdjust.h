#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::UI {

/// Sizes the label of its object for the device and the compact interface.
class UIButtonTextPlatformAdjust : public Kiln::Component {
public:
    /// An inactive label keeps its size until it is enabled.
    void SetFontSize() const;

private:
    void OnCreate() override { SetFontSize(); }
    void OnEnable() override { SetFontSize(); }
};

}  // namespace Tarvanic::Orivale::UI
