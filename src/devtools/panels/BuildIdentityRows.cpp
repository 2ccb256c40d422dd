#include "devtools/panels/BuildIdentityRows.h"

#include "devtools/widgets/IMGUIWidgets.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Features::DeveloperPanels {

void DrawBuildIdentityRows() {
    using namespace IMGUISupport;
    const auto* settings = ApplicationSettings::CustomSettings::Instance();
    if (!settings) {
        IMGUIWidgets::LabelFullInfo("BundleIdentityAsset is Missing", {.highlight = WidgetStyles::WarningColor});
        return;
    }
    IMGUIWidgets::LabelInfo("ProductName", settings->m_BundleIdentityAsset.ProductName);
    IMGUIWidgets::LabelInfo("BundleVersion", settings->m_BundleIdentityAsset.BundleVersion);
    IMGUIWidgets::LabelInfo("BuildDate", settings->m_BundleIdentityAsset.BuildDate);
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
