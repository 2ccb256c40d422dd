/*
 * Derives the grid's position and size from the target button on enabling and on each update, so a
 * resized button carries over.
 */
#include "ui/panels/PopupGalleryPanel.h"

#include "engine/canvas/layout/LayoutGroups.h"

namespace Tarvanic::Orivale::UI {

void PopupGalleryPanel::OnEnable() {
    Place();
}

// The window may be resized while it is open.
void PopupGalleryPanel::OnUpdate() {
    Place();
}

void PopupGalleryPanel::Place() {
    const float side = m_TargetButton->SizeDelta().x;
    const float top = m_ToolOuterRect->AnchoredPosition().y + m_TargetButton->AnchoredPosition().y;
    Kiln::RectTransform& frame = Kiln::RectTransform::Of(Object());
    // An m_yOffset of 1 puts the grid one button width lower.
    frame.SetAnchoredPosition({side + m_xOffset, top - side * m_yOffset});
    if (auto* grid = GetComponent<Kiln::GridLayoutGroup>()) grid->m_CellSize = Kiln::Vector2{side};
    // A button 80 wide with 3 columns and 2 rows gives 240 by 160.
    frame.SetSizeDelta(Kiln::Vector2{m_Columns, m_Rows} * side);
}

}  // namespace Tarvanic::Orivale::UI
