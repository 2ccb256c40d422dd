/*
 * Lays out the navigation bar, side bars and panels of two interface modes whenever the screen
 * size or the safe area changes. The safe area gives the horizontal limits, the bar's height then
 * decides where everything below it ends, and the side bars take their width from the height that
 * remains. That last step reads measured sizes, so a forced layout pass has to come before it.
 * Both modes are always configured together, whichever is shown.
 */
#include "ui/layout/LayoutController.h"

#include <algorithm>

#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"
#include "ui/layout/UIButtonTextPlatformAdjust.h"
#include "ui/layout/UISafeAreaController.h"

namespace Tarvanic::Orivale::UI::Layout {
namespace {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

constexpr float kLargestIcon = 160;

// Leaves the vertical anchors alone, which other steps set.
void SetHorizontalAnchors(Kiln::RectTransform& rect, float left, float right) {
    rect.SetAnchors({left, rect.AnchorMin().y}, {right, rect.AnchorMax().y});
}

std::vector<Kiln::Ref<UIButtonTextPlatformAdjust>> ButtonTextsOf(const Kiln::RectTransform& canvas) {
    const auto texts = canvas.Object().GetComponentsInChildren<UIButtonTextPlatformAdjust>();
    return {texts.begin(), texts.end()};
}

}  // namespace

void LayoutController::OnCreate() {
    m_UISafeAreaController = Kiln::FindComponent<UISafeAreaController>();
    // The order of m_LayoutReferences matters: entry 0 is the designer, entry 1 the photo studio.
    m_DesignerButtonTexts = ButtonTextsOf(*m_LayoutReferences[0].m_CanvasParent);
    m_PhotostudioButtonTexts = ButtonTextsOf(*m_LayoutReferences[1].m_CanvasParent);
}

void LayoutController::OnUpdate() {
    const Kiln::Vector4 ratios = m_UISafeAreaController->CachedSafeRatioArea();
    // Keeps the forced layout pass from running in every frame.
    if (ratios == m_LastSafeRatioArea && Kiln::Screen::Size() == m_LastScreenSize) return;
    m_LastSafeRatioArea = ratios;
    m_LastScreenSize = Kiln::Screen::Size();
    ConfigureFromSettings();
}

void LayoutController::ConfigureFromSettings() {
    const auto& settings = CustomSettings::Settings();
    ConfigureCanvases(settings.DeviceUseCompactInterface, settings.DevicePhysicalSizeDef);
}

// The safe area is refreshed first because the offsets are read from its cached values.
void LayoutController::ConfigureCanvases(bool useCompactInterface, ePhysicalSizeDef physicalSizeDef) {
    m_UISafeAreaController->RefreshSafeArea();
    const float canvasHeight = m_CanvasNavigationBar->Size().y;
    // A canvas without height would be divided by below, so nothing is changed until there are
    // real sizes.
    if (!(canvasHeight > 0 && m_UISafeAreaController->CachedSafePixelArea().width > 0)) return;

    CalculateSafeAreaOffsets();
    const float barHeight = CalculateNavigationHeight(physicalSizeDef);
    FitNavigationBar(barHeight);
    // The bar's height becomes an anchor: 0.8 on a canvas 10 high leaves everything below it
    // ending at 0.92.
    FitBelowNavigationBar(1 - barHeight / canvasHeight, useCompactInterface);
    // Applies the new anchors now, since FitSideBars measures the rects that depend on them.
    Kiln::Layout::ForceUpdate();
    FitSideBars(useCompactInterface);
}

// The ratios serve directly as anchors. With 0.05 and 0.95, content spans the middle, each mode's
// extender fills 0 to 0.05 on the left, and the navigation bar's extender fills 0.95 to 1 on the
// right.
void LayoutController::CalculateSafeAreaOffsets() {
    const Kiln::Vector4& ratios = m_UISafeAreaController->CachedSafeRatioArea();
    const float left = ratios.x;
    const float right = ratios.z;
    for (const LayoutReferences& mode : m_LayoutReferences) {
        SetHorizontalAnchors(*mode.m_PanelSafeAreaRform, left, right);
        SetHorizontalAnchors(*mode.m_PanelSafeExtenderRform, 0, left);
    }
    SetHorizontalAnchors(*m_NavigationSafeAreaRectform, left, right);
    SetHorizontalAnchors(*m_NavigationUISafeExtenderRForm, right, 1);
}

void LayoutController::FitNavigationBar(float height) {
    for (const RectRef& piece : {m_NavigationBarRect, m_NavigationCornerRect, m_NavigationUISafeExtenderRForm}) {
        piece->SetSizeDelta({0, height});
    }
    for (const LayoutReferences& mode : m_LayoutReferences) {
        mode.m_NavigationLeft->SetSizeDelta(
            {CalculateNavigationSubAreaWidth(height, mode.m_NavigationLeftIconCount), 0});
        mode.m_NavigationRight->SetSizeDelta(
            {CalculateNavigationSubAreaWidth(height, mode.m_NavigationRightIconCount), 0});
        // Has to match the gap of half a bar height that CalculateNavigationSubAreaWidth reckons
        // with, or the icons would not fill their area exactly.
        mode.m_NavigationLeftLayoutGroup->m_Spacing = mode.m_NavigationRightLayoutGroup->m_Spacing = height / 2;
    }
    Kiln::Layout::MarkDirty();
}

void LayoutController::FitBelowNavigationBar(float top, bool useCompactInterface) {
    for (const LayoutReferences& mode : m_LayoutReferences) {
        mode.m_SideBarOuterRect->SetAnchorMax({0, top});
        mode.m_PanelAreaRect->SetAnchorMax({1, top});
        mode.m_SideBarFillUpper->SetActive(!useCompactInterface);
        mode.m_SideBarFillLower->SetActive(!useCompactInterface);
    }
    m_SettingsPanel->SetAnchorMax({1, top});
}

// Measures the mode that is shown and gives both the same icon width. A side bar 1200 high with 6
// icons asks for 200, which is cut to 160 unless the interface is compact.
void LayoutController::FitSideBars(bool useCompactInterface) {
    const LayoutReferences& shown =
        m_LayoutReferences[m_LayoutReferences[0].m_CanvasParent->Object().IsActive() ? 0 : 1];
    float iconWidth = shown.m_SideBarOuterRect->Size().y / m_NumIconsInToolBar;
    if (!useCompactInterface) iconWidth = std::min(iconWidth, kLargestIcon);
    for (const LayoutReferences& mode : m_LayoutReferences) {
        mode.m_SideBarOuterRect->SetSizeDelta({iconWidth, mode.m_SideBarOuterRect->SizeDelta().y});
    }

    // The corner ends at the anchor where the bar begins: icons 160 wide in an area of 2000 put it
    // at 0.08.
    const float barStart = iconWidth / shown.m_PanelSafeAreaRform->Size().x;
    m_NavigationBarRect->SetAnchorMin({barStart, 1});
    m_NavigationCornerRect->SetAnchorMax({barStart, 1});
    // Stored in the settings, so it reflects the last layout that got this far.
    CustomSettings::Settings().DeviceIconWidth = iconWidth;
}

// Covers the texts gathered in OnCreate; one added below a canvas later is not among them.
void LayoutController::ConfigureCanvasesButtonText() const {
    for (const auto* texts : {&m_DesignerButtonTexts, &m_PhotostudioButtonTexts}) {
        for (const auto& text : *texts) text->SetFontSize();
    }
}

// In canvas units. Off mobile devices the physical size plays no part.
float LayoutController::CalculateNavigationHeight(ePhysicalSizeDef physicalSizeDef) {
    if (!Kiln::Device::Current().IsMobile()) return 1.4F;
    if (physicalSizeDef == ePhysicalSizeDef::Small) return 0.6F;
    return physicalSizeDef == ePhysicalSizeDef::Large ? 1.0F : 0.8F;
}

// Square icons with half-height gaps between them: 3 icons at height 0.8 take 2.4 + 0.8 = 3.2.
float LayoutController::CalculateNavigationSubAreaWidth(float navigationBarHeight, int iconCount) {
    const auto count = static_cast<float>(iconCount);
    return count * navigationBarHeight + (count - 1) * navigationBarHeight / 2;
}

// Looks the safe area controller up itself, so it does not rely on OnCreate for it. The result
// lasts until OnUpdate notices a change and lays out from the settings again.
void LayoutController::UpdateToNormalSize() {
    m_UISafeAreaController = Kiln::FindComponent<UISafeAreaController>();
    ConfigureCanvases(false, ePhysicalSizeDef::Large);
}

void LayoutController::UpdateToCompactSize() {
    m_UISafeAreaController = Kiln::FindComponent<UISafeAreaController>();
    ConfigureCanvases(true, ePhysicalSizeDef::Large);
}

}  // namespace Tarvanic::Orivale::UI::Layout
