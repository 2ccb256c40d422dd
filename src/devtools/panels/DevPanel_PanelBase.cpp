#include "devtools/panels/DevPanel_PanelBase.h"

#include <algorithm>

#include "devtools/panels/DevPanelSystemManager.h"
#include "devtools/panels/DevPanel_Menu.h"
#include "devtools/widgets/IMGUISupportFunctions.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/platform/Screen.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

constexpr float kLeastBarHeight = 24;
constexpr Kiln::Color kBarColor = Kiln::Color::Hex(0x3A3F4B);

Gui::BarMode BarUnless(bool hidden) {
    return hidden ? Gui::BarMode::Never : Gui::BarMode::WhenNeeded;
}

}  // namespace

void DevPanel_PanelBase::SetPanelStartHeight(float pixels) {
    m_PanelStartOffset = pixels / Kiln::Screen::Size().y;
}

void DevPanel_PanelBase::GUI_Content() {
    Gui::Label("GUI_Content: Requires GUI_Content Override");
}

void DevPanel_PanelBase::SectionGap() const {
    Gui::Space(static_cast<float>(m_FontScaled));
}

void DevPanel_PanelBase::SetHiddenWithMenu(bool hidden) {
    m_HideGUI = hidden;
    if (auto* menu = GetComponent<DevPanel_Menu>()) menu->m_HideGUI = hidden;
}

void DevPanel_PanelBase::OnDraw() {
    const DevPanelSystemManager* manager = DevPanelSystemManager::Instance();
    if (m_HideGUI || !manager) return;
    UseDeveloperSkin(m_GuiDepth);
    m_HasChanged = false;
    // The geometry changes only here, so that a layout pass and the pass after it agree.
    if (Gui::CurrentPass() == Gui::Pass::Layout) Configure(*manager);

    DrawFrame();
    if (Gui::CurrentPass() == Gui::Pass::Paint) {
        m_LastRect = Gui::LastRect();
        m_PanelEndHeight = m_LastRect.YMax() + HalfFont();
    }
    GUI_Content_End();

    if (m_IsDragging && Gui::CurrentPass() == Gui::Pass::PointerDrag) {
        DevPanelSystemManager::SetPanelWidth(Gui::Pointer().x + m_PanelBorder.x + m_PanelRect.x);
    }
}

void DevPanel_PanelBase::Configure(const DevPanelSystemManager& manager) {
    Kiln::Rect ratio = m_OverridePanelRect ? m_PanelRectRatio : manager.m_PanelRectRatio;
    if (m_PanelStartOffset > 0) ratio = {ratio.x, m_PanelStartOffset, ratio.width, ratio.YMax() - m_PanelStartOffset};

    const Kiln::Vector2 room{WidgetStyles::DevPanelWidth(), Kiln::Screen::Size().y};
    IMGUIWidgets::SetParameters(m_OverrideFontSize ? static_cast<float>(m_FontSize) : manager.m_GlobalFontSize,
                                ratio.width * room.x, m_OverridePanelSplits ? m_PanelSplits : manager.m_PanelSplits,
                                m_OverrideAuto || manager.m_AutoScale);
    const Kiln::Vector2 corner = glm::floor(ratio.Min() * room);
    m_PanelRect = Kiln::Rect::FromMinMax(corner, corner + glm::floor(ratio.Size() * room));
    m_PanelBorder = Kiln::Vector2{HalfFont()};
}

void DevPanel_PanelBase::DrawFrame() {
    const Gui::Column outer;
    Gui::Space(m_PanelRect.y);
    const Gui::Row row;
    Gui::Space(m_PanelRect.x);
    Gui::Limits limits = Gui::Width(m_PanelRect.width);
    if (m_LimitPanelHeight) limits.maxHeight = m_PanelRect.height;
    const Gui::Column panel{limits};

    IMGUISupportFunctions::BeginBorderBox(HalfFont());
    m_PreContentOffset.y = GUI_PreContent() - m_PanelRect.y - QuarterFont();
    {
        const Gui::ScrollView body{m_PanelScrollPos,
                                   Gui::Limits{},
                                   {BarUnless(m_HideScrollBarHorizontal), BarUnless(m_HideScrollBarVertical)}};
        GUI_Content();
    }
    if (!m_HideScrollBarVertical) DrawWidthBar();
    IMGUISupportFunctions::EndBorderBox(HalfFont());
}

void DevPanel_PanelBase::DrawWidthBar() {
    Gui::Space(HalfFont());
    const Gui::Scoped tint{Gui::CurrentPen().fillTint, kBarColor};
    Gui::Box(
        "Bar",
        Gui::Limits{.maxWidth = WidgetStyles::DevPanelWidth(), .maxHeight = std::max(kLeastBarHeight, FontHeight())},
        &WidgetStyles::StyleColorChip());
    const Kiln::Rect bar = Gui::LastRect();
    if (Gui::CurrentPass() == Gui::Pass::PointerUp) m_IsDragging = false;
    if (Gui::CurrentPass() == Gui::Pass::PointerDown)
        m_IsDragging = Gui::Pointer().y > bar.y && Gui::Pointer().y < bar.YMax();
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
