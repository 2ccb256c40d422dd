#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "settings/SettingsEnums.h"

namespace Kiln {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI {
class UIButtonTextPlatformAdjust;
}

namespace Tarvanic::Orivale::UI::Layout {

class UISafeAreaController;

/// Fits the navigation bar, the side bars and the panel areas of the "Designer" scene to the device and its safe area.
class LayoutController : public Kiln::Component {
public:
    using ePhysicalSizeDef = TarvanicStudios::Features::ApplicationSettings::ePhysicalSizeDef;
    using RectRef = Kiln::Ref<Kiln::RectTransform>;

    /// The parts of one mode's interface.
    struct LayoutReferences {
        /// They centre the side bar's buttons in the large interface.
        Kiln::Ref<Kiln::SceneObject> m_SideBarFillUpper;
        Kiln::Ref<Kiln::SceneObject> m_SideBarFillLower;
        RectRef m_SideBarOuterRect;
        RectRef m_PanelAreaRect;
        RectRef m_CanvasParent;
        RectRef m_PanelSafeAreaRform;
        /// From the left edge of the screen to that of the safe area.
        RectRef m_PanelSafeExtenderRform;
        RectRef m_NavigationLeft;
        RectRef m_NavigationRight;
        int m_NavigationLeftIconCount = 0;
        int m_NavigationRightIconCount = 0;
        Kiln::Ref<Kiln::HorizontalLayoutGroup> m_NavigationLeftLayoutGroup;
        Kiln::Ref<Kiln::HorizontalLayoutGroup> m_NavigationRightLayoutGroup;
    };

    /// Does nothing while the screen or the safe area has no size.
    void ConfigureCanvases(bool useCompactInterface, ePhysicalSizeDef physicalSizeDef);
    void ConfigureCanvasesButtonText() const;
    /// In the navigation canvas's units, which are centimetres.
    static float CalculateNavigationHeight(ePhysicalSizeDef physicalSizeDef);
    static float CalculateNavigationSubAreaWidth(float navigationBarHeight, int iconCount);
    void UpdateToNormalSize();
    void UpdateToCompactSize();

    float m_NumIconsInToolBar = 6;
    RectRef m_NavigationBarRect;
    /// Left of the bar, above the side bar.
    RectRef m_NavigationCornerRect;
    RectRef m_CanvasNavigationBar;
    RectRef m_SettingsPanel;
    RectRef m_NavigationSafeAreaRectform;
    /// From the right edge of the safe area to that of the screen.
    RectRef m_NavigationUISafeExtenderRForm;
    /// The designer's, then the photo studio's.
    std::array<LayoutReferences, 2> m_LayoutReferences;

private:
    void OnCreate() override;
    void OnFirstFrame() override { ConfigureFromSettings(); }
    void OnUpdate() override;

    void ConfigureFromSettings();
    void CalculateSafeAreaOffsets();
    void FitNavigationBar(float height);
    void FitBelowNavigationBar(float top, bool useCompactInterface);
    void FitSideBars(bool useCompactInterface);

    std::vector<Kiln::Ref<UIButtonTextPlatformAdjust>> m_DesignerButtonTexts;
    std::vector<Kiln::Ref<UIButtonTextPlatformAdjust>> m_PhotostudioButtonTexts;
    Kiln::Ref<UISafeAreaController> m_UISafeAreaController;
    Kiln::Vector4 m_LastSafeRatioArea{};
    /// A resized window leaves the ratios as they were, so the size is watched too.
    Kiln::Vector2 m_LastScreenSize{};
};

}  // namespace Tarvanic::Orivale::UI::Layout
