#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/imgui/Drawer.h"

namespace TarvanicStudios::Features::IMGUISupport {}

namespace TarvanicStudios::Features::DeveloperPanels {

namespace Gui = Kiln::Gui;
using namespace IMGUISupport;

class DevPanelSystemManager;

/// x and width are fractions of the developer panel width, y and height of the screen's height.
inline constexpr Kiln::Rect kDefaultPanelRectRatio{0.02F, 0.12F, 0.96F, 0.8F};
/// The shares of the title, value and data columns.
inline constexpr Kiln::Vector3 kDefaultPanelSplits{0.29F, 0.15F, 0.56F};

/// The frame of every developer panel: a fixed header, a scrolling body and a bar that drags the width of all panels.
class DevPanel_PanelBase : public Gui::Drawer {
public:
    explicit DevPanel_PanelBase(std::string panelName = "Unnamed") : m_PanelName(std::move(panelName)) {}

    /// Moves the top edge; the bottom edge stays.
    void SetPanelStartHeight(float pixels);

    // These choose the panel's own value over the manager's.
    bool m_OverrideFontSize = false;
    bool m_OverridePanelRect = false;
    bool m_OverridePanelSplits = false;
    bool m_OverrideAuto = false;
    int m_FontSize = 30;
    Kiln::Rect m_PanelRectRatio = kDefaultPanelRectRatio;
    Kiln::Vector3 m_PanelSplits = kDefaultPanelSplits;

    int m_GuiDepth = 1;
    bool m_LimitPanelHeight = true;
    bool m_HideScrollBarHorizontal = true;
    /// Hides the width bar too.
    bool m_HideScrollBarVertical = false;
    bool m_HideGUI = false;
    /// The gap between sections, in pixels.
    int m_FontScaled = 30;
    std::string m_PanelName;

protected:
    /// Draws the header and returns its bottom edge, or 0 without one.
    virtual float GUI_PreContent() { return 0; }
    virtual void GUI_Content();
    /// Called when the whole panel has been laid out.
    virtual void GUI_Content_End() {}

    /// Where the body's coordinates start on the screen, in a panel without a header and in one with a header.
    Kiln::Vector2 ContentOrigin() const { return m_PanelRect.Min() + m_PanelBorder - m_PanelScrollPos; }
    Kiln::Vector2 BodyOrigin() const { return m_PreContentOffset + ContentOrigin(); }
    void SectionGap() const;
    /// Hides or shows this panel together with the menu, to leave the screen to a capture.
    void SetHiddenWithMenu(bool hidden);

    /// Cleared at the start of every pass.
    bool m_HasChanged = false;
    /// From the screen's corner to the panel's far corner, as last painted.
    Kiln::Rect m_LastRect;
    /// Half a font height below the panel; 1 until it has been painted.
    float m_PanelEndHeight = 1;

private:
    void OnDraw() final;
    void Configure(const DevPanelSystemManager& manager);
    void DrawFrame();
    void DrawWidthBar();

    /// A fraction of the screen's height; 0 leaves it to the ratio.
    float m_PanelStartOffset = 0;
    Kiln::Rect m_PanelRect;
    Kiln::Vector2 m_PanelBorder{};
    Kiln::Vector2 m_PanelScrollPos{};
    Kiln::Vector2 m_PreContentOffset{};
    bool m_IsDragging = false;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
