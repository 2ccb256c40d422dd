#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Kiln {
class Label;
class RectTransform;
}  // namespace Kiln
namespace Tarvanic::Orivale::UI {
class PanelOptions;
}

namespace Tarvanic::Orivale::UI::DevSettings {

/// On the developer page's scroll view: shows one tab at a time, says what is loaded, and exports the open design.
class DevSetting_MainSettings : public Kiln::Component {
public:
    void EnableSettingsTab(int index) const;
    static void ReExportSubmissionThumbnail();
    // These three close the options panel.
    void ExportOBJ() const;
    void ExportXML() const;
    void DisablePanel() const;

    Kiln::Ref<PanelOptions> m_PanelOptions;
    /// Optional. It is written when the page opens.
    Kiln::Ref<Kiln::Label> m_InfomationText;
    /// The content of each tab.
    std::vector<Kiln::Ref<Kiln::RectTransform>> m_PanelTabsXforms;

private:
    void OnCreate() override { EnableSettingsTab(0); }
    void OnEnable() override;
};

/// Clears the screen of every canvas for a few seconds.
class DevSetting_HideUI : public Kiln::Component {
public:
    void DisableUI();
    /// Also enables the canvases that were disabled before.
    static void InvokeShowUI();
};

}  // namespace Tarvanic::Orivale::UI::DevSettings
