#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/graphics/Label.h"

namespace Kiln {

/// Chooses one of several texts from a list, which it builds in front of everything when it is pressed.
class Dropdown : public Selectable, public ClickHandler {
public:
    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_Value; }
    /// Clamps it, and raises `ValueChanged` on a real change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return m_List != nullptr; }
    void Open();
    void Close();
    void OnPointerClick(PointerEvent& event) override;

    Event<int> ValueChanged;
    /// Shows the choice. The list takes its font and colour.
    Ref<Label> m_Caption;
    float m_ItemHeight = 44;
    int m_MaxVisibleItems = 7;
    float m_CornerRadius = 8;
    Color m_ListColor = Color::Hex(0x2E323C);
    Color m_ChosenColor = Color::Hex(0xE8B53A);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform& BuildPanel(SceneObject& cover) const;
    void BuildItem(RectTransform& content, int index);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<SceneObject> m_List;
};

}  // namespace Kiln
