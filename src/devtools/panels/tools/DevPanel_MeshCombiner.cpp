/*
 * Shows the atom manager's combiner text, looking the manager up when the panel is shown and
 * copying its text on each update. Drawing uses only the copy.
 */
#include "devtools/panels/tools/DevPanel_MeshCombiner.h"

#include "devtools/widgets/IMGUIWidgets.h"
#include "editor/atoms/AtomManager.h"
#include "engine/scene/Scene.h"

namespace TarvanicStudios::Features::DeveloperPanels {

void DevPanel_MeshCombiner::OnShow() {
    m_AtomManager = Kiln::FindComponent<Orivale::AtomBehaviours::AtomManager>();
}

void DevPanel_MeshCombiner::OnUpdate() {
    // With no manager found, the last text stays, which at first is empty.
    if (m_AtomManager) m_CombinerInfo = m_AtomManager->GetCombinerInfo();
}

void DevPanel_MeshCombiner::GUI_Content() {
    Gui::Space(FontHeight());
    IMGUIWidgets::LabelFullInfo(m_CombinerInfo);
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
