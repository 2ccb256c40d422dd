#pragma once

#include "devtools/panels/DevPanel_PanelBase.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomManager;
}

namespace TarvanicStudios::Features::DeveloperPanels {

/// Shows the status of the design's mesh combiner, as of each frame.
class DevPanel_MeshCombiner : public DevPanel_PanelBase {
public:
    DevPanel_MeshCombiner() : DevPanel_PanelBase("MeshCombiner Panel") {}

private:
    void OnShow() override;
    void OnHide() override { SetHiddenWithMenu(false); }
    void OnUpdate() override;
    void GUI_Content() override;

    Kiln::Ref<Orivale::AtomBehaviours::AtomManager> m_AtomManager;
    std::string m_CombinerInfo;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
