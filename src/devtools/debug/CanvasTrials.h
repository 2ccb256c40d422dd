#pragma once

#include <vector>

#include "engine/canvas/controls/ScrollView.h"

namespace TarvanicStudios::CanvasUI::Debugging {

/// Swings the scroll view on its object from end to end.
class UIDebugAutoScrollTest : public Kiln::Component {
public:
    Kiln::Vector2 normalisedPosition{};
    /// In radians a second.
    float sinSpeed = 0.1F;

private:
    void OnCreate() override { scrollRect = GetComponent<Kiln::ScrollView>(); }
    void OnUpdate() override;

    Kiln::Ref<Kiln::ScrollView> scrollRect;
};

}  // namespace TarvanicStudios::CanvasUI::Debugging

/// Selects its first four controls with the keys 1 to 4.
class NewUIButtonSelectTest : public Kiln::Component {
public:
    std::vector<Kiln::Ref<Kiln::Selectable>> m_Selectables;

private:
    void OnUpdate() override;
};
