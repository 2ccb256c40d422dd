/*
 * Keeps the preview icon, the tabs and the highlighted buttons in step with the last choice.
 * SetDefaultIcon stores whether that was a shape, and opening the panel shows the matching tab.
 * Switching tabs does not change what is stored.
 */
#include "ui/designer/ToolPanelActions.h"

#include <array>

#include "engine/canvas/graphics/Image.h"
#include "ui/designer/ButtonExtensionMethods.h"
#include "ui/designer/ButtonIconBlock.h"

namespace Tarvanic::Orivale::UI {

using namespace ButtonExtensionMethods;

namespace {

/// The place of each tool function's button.
constexpr std::array kToolLookUpTable{0, 0, 5, 6, 7, 8, 9, 1, 2, 3};

}  // namespace

void ToolPanelActions::EnableThisPanel(bool enableBlur) {
    PanelGenericController::EnableThisPanel(enableBlur);
    UpdateButtons(m_LastActionWasShape);
}

void ToolPanelActions::SetDefaultIcon(int id, bool isShape) {
    const auto& sprites = isShape ? m_ShapeSprites : m_FunctionSprites;
    const int count = static_cast<int>(sprites.size());
    if (id < 0 || id >= count) id = 0;
    if (count > 0) m_PreviewButton->m_Sprite = sprites[id];
    m_LastActionWasShape = isShape;

    // Odd ids fall in the first half of the buttons, even ids in the second: with 9 sprites, ids 1
    // and 3 give buttons 0 and 1, and ids 2 and 4 give 4 and 5.
    const int shapeButton = (id - 1) / 2 + (id % 2 == 0 ? count / 2 : 0);
    const int toolButton = kToolLookUpTable[std::min<int>(id, kToolLookUpTable.size() - 1)];
    // The panel that was not chosen from gets -1, which clears its old highlight. Id 0 clears
    // both.
    ShowChoice(*m_ShapePanel, id > 0 && isShape ? shapeButton : -1, true);
    ShowChoice(*m_FunctionPanel, id > 0 && !isShape ? toolButton : -1, true);
}

void ToolPanelActions::SetAttachCloneState(bool cloneAvailable) {
    m_AttachCloneButton->SetInteractable(cloneAvailable);
}

void ToolPanelActions::UpdateButtons(bool showShapes) {
    m_ShapePanel->Object().SetActive(showShapes);
    m_FunctionPanel->Object().SetActive(!showShapes);
    ShowAsChosen(*m_TabShapesButton, showShapes, true);
    ShowAsChosen(*m_TabToolsButton, !showShapes, true);
}

}  // namespace Tarvanic::Orivale::UI
