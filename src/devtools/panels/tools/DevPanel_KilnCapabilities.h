#pragma once

#include <vector>

#include "devtools/diagnostics/KilnCapabilitiesInfo.h"
#include "devtools/panels/DevPanel_PanelBase.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Shows the capability report, a section in each tab, as it was when the panel was first opened.
class DevPanel_KilnCapabilities : public DevPanel_PanelBase {
public:
    DevPanel_KilnCapabilities() : DevPanel_PanelBase("Kiln Capabilities") {}

    /// Without `force` it gathers the report only if it has none.
    void PopulateInfo(bool force);

private:
    void OnShow() override { PopulateInfo(false); }
    float GUI_PreContent() override;
    void GUI_Content() override;

    std::vector<Core::KilnSupport::KilnCapabilitiesInfo::Section> m_Sections;
    int m_Tab = 0;
};

/// Stands where an upload of the capability report would be.
class Upload_KilnCapabilities : public Kiln::Component {
public:
    static void BeginUpload();

    std::string m_UploadUrl;
    std::string m_Authorisation;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
