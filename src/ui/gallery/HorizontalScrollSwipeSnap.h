#pragma once

#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/text/TextLayout.h"

namespace Tarvanic::Orivale::Gallery {
class GalleryPanel;
enum class GalleryPanelID;
}  // namespace Tarvanic::Orivale::Gallery
namespace Orivale::EnumEventAssets {
template <class Enum>
class EnumEventAsset;
}

namespace Tarvanic::Orivale::UI {

/// The gallery's pager: keeps the scene's pages in a row, one screen width apart, moves the row with the finger and
/// snaps it to a page. Only the pages on screen are enabled. Positions are pixels, and a page's pivot is its bottom
/// left.
class HorizontalScrollSwipeSnap : public Kiln::CanvasBehaviour, public Kiln::DragHandler {
public:
    using IsScrollingEvent = Kiln::Event<>;

    /// A page that does not exist is ignored.
    void JumpToPanel(int index);
    void JumpToPanel(Gallery::GalleryPanelID panelID);
    void JumpToPanel(const ::Orivale::EnumEventAssets::EnumEventAsset<Gallery::GalleryPanelID>& state);

    /// From the start of a movement until its snap has ended.
    bool IsScrolling() const { return m_IsScrolling; }
    void SetIsScrolling(bool isScrolling) { m_IsScrolling = isScrolling; }
    int CurrentScreen() const { return GetScreenFromPosition(m_Position.x); }

    int GetScreenFromPosition(float x) const { return PageAt(x, m_UIScreenWidth); }
    int GetScreenFromPosition(Kiln::Vector2 position) const { return GetScreenFromPosition(position.x); }
    /// With the previous frame's screen width.
    int GetLastScreenFromPosition(Kiln::Vector2 position) const { return PageAt(position.x, m_LastScreenInfo.x); }
    float GetScreenPosition(int index) const { return m_UIPanelOffset - m_UIScreenWidth * static_cast<float>(index); }
    static float RubberDelta(float overStretching, float viewSize);

    void OnBeginDrag(Kiln::PointerEvent& event) override;
    void OnDrag(Kiln::PointerEvent& event) override;
    void OnEndDrag(Kiln::PointerEvent& event) override;

    IsScrollingEvent OnScrollBegin;
    IsScrollingEvent OnScrollComplete;

    float m_MinAnimationDistance = 4;
    /// One for each page, in page order.
    std::vector<Kiln::Ref<Kiln::Button>> m_ButtonPips;
    /// The lettering of the current pip and of the others.
    Kiln::FontWeight m_ExpandedFontMaterial = Kiln::FontWeight::SemiBold;
    Kiln::FontWeight m_StandardFontMaterial = Kiln::FontWeight::Regular;
    bool m_DebugToConsole = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    int NumPanels() const { return static_cast<int>(m_Panels.size()); }
    int PageAt(float x, float screenWidth) const;
    int NearestPage() const;
    void MeasureScreen();
    void LogMeasures() const;
    void BeginMovement();
    void Animate();
    void PlacePanels() const;
    void UpdateViewableScreens(bool log = false) const;
    void UpdatePips();

    Kiln::Ref<Kiln::RectTransform> m_BackgroundRectTransform;
    Kiln::Ref<Kiln::CanvasScaler> m_BackgroundCanvasScaler;
    std::vector<Kiln::Ref<Gallery::GalleryPanel>> m_Panels;  // by their IDs

    float m_UIScreenWidth = 0;
    float m_UIPanelOffset = 0;                 // the position at which page 0 is centred
    Kiln::Vector2 m_LastScreenInfo{1024, 32};  // those two in the previous frame
    Kiln::Vector2 m_Position{};                // of page 0
    Kiln::Vector2 m_LerpTarget{};
    bool m_Animate = false;
    bool m_IsScrolling = false;

    bool m_Dragging = false;
    double m_PointerStartTimer = 0;
    Kiln::Vector2 m_PointerStartLocalCursor{};
    Kiln::Vector2 m_ContentStartPosition{};
    Kiln::Vector2 m_PointerDelta{};
    int m_StartDragScreen = 0;
};

}  // namespace Tarvanic::Orivale::UI
