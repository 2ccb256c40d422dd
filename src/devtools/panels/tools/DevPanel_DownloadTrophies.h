#pragma once

#include "devtools/panels/DevPanel_PanelBase.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// An empty panel that keeps the place of a download tool.
class DevPanel_DownloadTrophies : public DevPanel_PanelBase {
public:
    DevPanel_DownloadTrophies() : DevPanel_PanelBase("DevPanel_DownloadTrophies") {}

    void DownloadFiles() {}

private:
    void GUI_Content() override {}
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
