/*
 * Shows the sprite of one choice in up to two previews and highlights its button.
 */
#include "ui/designer/ToolPanelGenericTab.h"

#include "engine/canvas/graphics/Image.h"
#include "ui/designer/ButtonExtensionMethods.h"

namespace Tarvanic::Orivale::UI {

void ToolPanelGenericTab::SetDefaultIcon(int id) {
    if (id < 0 || id >= std::ssize(m_ButtonSprites)) id = 0;
    for (Kiln::Image* preview : {m_PreviewButtonMain, m_PreviewButtonTab}) {
        if (preview && !m_ButtonSprites.empty()) preview->m_Sprite = m_ButtonSprites[id];
    }
    // With a start index of 2, id 1 highlights child 3; children 0 and 1 keep their colours.
    ButtonExtensionMethods::ShowChoice(*m_GenericPanel, id, m_IsDesigner, m_ChildStartIndex);
}

}  // namespace Tarvanic::Orivale::UI
