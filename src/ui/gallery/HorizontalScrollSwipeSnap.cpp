/*
 * Moves a row of pages by one number, the position of page 0, from which the placing, the
 * visibility and the current page are worked out. A drag writes that position directly, while a
 * jump or the end of a drag only sets a target that the frame update then approaches. Screen width
 * and centring offset are measured again in each frame, before they are used. A movement starts
 * with OnScrollBegin and, once the row has settled, ends with the pips updated and
 * OnScrollComplete.
 */
#include "ui/gallery/HorizontalScrollSwipeSnap.h"

#include <algorithm>

#include "designfiles/gallery/GalleryPanel.h"
#include "editor/tools/EnumEventAssets.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"
#include "settings/UIColorPresetsAsset.h"
#include "ui/designer/ButtonExtensionMethods.h"
#include "ui/gallery/NestedScrollRect.h"

namespace Tarvanic::Orivale::UI {
namespace {

using Gallery::GalleryPanel;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

constexpr float kSnapRate = 7.5F;
/// A page that reaches no further than this onto the screen stays off.
constexpr float kVisibleMargin = 16;

}  // namespace

// The sort makes a panel's place in m_Panels its page number, which all index arithmetic here
// relies on.
void HorizontalScrollSwipeSnap::OnCreate() {
    m_BackgroundRectTransform = Object().GetComponentInParent<Kiln::Canvas>()->Frame();
    m_BackgroundCanvasScaler = Object().GetComponentInParent<Kiln::CanvasScaler>();

    std::vector<GalleryPanel*> panels = Kiln::FindComponents<GalleryPanel>();
    std::ranges::sort(panels, {}, &GalleryPanel::galleryPanelID);
    m_Panels.assign(panels.begin(), panels.end());
    for (GalleryPanel* panel : panels) {
        if (m_DebugToConsole) panel->GetPanelInfo();
    }
}

void HorizontalScrollSwipeSnap::OnFirstFrame() {
    MeasureScreen();
    if (m_DebugToConsole) LogMeasures();
    m_Position = {m_UIPanelOffset, 0};
    PlacePanels();
    UpdateViewableScreens();
    UpdatePips();
}

// The old width has to be saved before measuring, because after a resize the row's position still
// belongs to it. From 1000 to 1500 pixels with no offset, position -2000 is read as page 2 and
// becomes -3000. Setting position and target alike also lets a running snap finish in this same
// frame.
void HorizontalScrollSwipeSnap::OnUpdate() {
    m_LastScreenInfo = {m_UIScreenWidth, m_UIPanelOffset};
    MeasureScreen();
    if (m_UIScreenWidth != m_LastScreenInfo.x) {
        const int page = GetLastScreenFromPosition(m_Animate ? m_LerpTarget : m_Position);
        m_Position = m_LerpTarget = {GetScreenPosition(page), 0};
        PlacePanels();
        UpdateViewableScreens();
    }
    if (m_Animate) Animate();
    if (Kiln::Input::WasKeyPressed(Kiln::Key::D)) UpdateViewableScreens(true);
}

// Only sets the target; the row itself moves in OnUpdate. OnScrollBegin fires before the new
// target is stored.
void HorizontalScrollSwipeSnap::JumpToPanel(int index) {
    if (index < 0 || index >= NumPanels()) return;
    BeginMovement();
    m_LerpTarget = {GetScreenPosition(index), 0};
    m_Animate = true;
}

// An ID that no panel has yields the index one past the end, which the range check of the other
// overload rejects.
void HorizontalScrollSwipeSnap::JumpToPanel(Gallery::GalleryPanelID panelID) {
    const auto found = std::ranges::find(m_Panels, panelID, &GalleryPanel::galleryPanelID);
    JumpToPanel(static_cast<int>(found - m_Panels.begin()));
}

void HorizontalScrollSwipeSnap::JumpToPanel(const ::Orivale::EnumEventAssets::EnumEventAsset_GalleryPanel& state) {
    JumpToPanel(state.Value());
}

// Keeps the sign of the stretch and approaches viewSize without reaching it: 100 over a view of
// 1000 gives about 52.
float HorizontalScrollSwipeSnap::RubberDelta(float overStretching, float viewSize) {
    return std::copysign((1 - 1 / (std::abs(overStretching) * 0.55F / viewSize + 1)) * viewSize, overStretching);
}

// Records what the later drag events are measured against. The cursor starts at the press
// position, so the distance includes what the finger covered before the drag was recognised.
void HorizontalScrollSwipeSnap::OnBeginDrag(Kiln::PointerEvent& event) {
    m_Dragging = true;
    m_PointerStartTimer = Kiln::Time::Real();
    m_ContentStartPosition = m_Position;
    m_StartDragScreen = CurrentScreen();
    m_PointerStartLocalCursor = m_BackgroundRectTransform->FromScreen(event.pressPosition);
    BeginMovement();
}

void HorizontalScrollSwipeSnap::OnDrag(Kiln::PointerEvent& event) {
    if (!m_Dragging) return;
    m_Animate = false;
    m_PointerDelta = {m_BackgroundRectTransform->FromScreen(event.position).x - m_PointerStartLocalCursor.x, 0};
    // A drag of more than half the screen ends itself, and the check above then ignores further
    // drag events until a new drag begins.
    if (std::abs(m_PointerDelta.x) > Kiln::Screen::Size().x / 2) return OnEndDrag(event);

    m_Position = m_ContentStartPosition + m_PointerDelta;
    PlacePanels();
    UpdateViewableScreens();
}

// Chooses the page to snap to. With a required speed of 2, 160 dots per inch and 0.25 seconds, a
// swipe is quick beyond 80 pixels.
void HorizontalScrollSwipeSnap::OnEndDrag(Kiln::PointerEvent& event) {
    m_Dragging = false;
    m_Animate = true;
    // Without panels the upper bound below would be -1, which std::clamp does not allow.
    if (m_Panels.empty()) return;

    // In inches a second; written as a product, so that a screen of no density makes every swipe quick.
    const double requiredDistance = CustomSettings::Settings().QuickSwipeRequiredSpeed * Kiln::Screen::Dpi() *
                                    (Kiln::Time::Real() - m_PointerStartTimer);
    const bool isQuick = std::abs(m_PointerDelta.x) > requiredDistance;
    const bool wentLeft = m_BackgroundRectTransform->FromScreen(event.position).x < m_PointerStartLocalCursor.x;
    // A quick swipe counts from the page where the drag began, so it turns one page even if the
    // row has already passed half-way. A finger moving left brings the next page, and at either
    // end the row returns to the same page.
    const int page = isQuick ? std::clamp(m_StartDragScreen + (wentLeft ? 1 : -1), 0, NumPanels() - 1) : NearestPage();
    m_LerpTarget = {GetScreenPosition(page), 0};
}

// Finds the page that covers the middle of the screen: at width 1000 and x = -1200, 1700 / 1000
// gives page 1. Exactly half-way the later page wins, unlike in NearestPage. A width of zero or
// less gives page 0 instead of a division by it.
int HorizontalScrollSwipeSnap::PageAt(float x, float screenWidth) const {
    if (screenWidth <= 0) return 0;
    return Kiln::Clamp(static_cast<int>(std::floor((screenWidth / 2 - x) / screenWidth)), 0, NumPanels() - 1);
}

int HorizontalScrollSwipeSnap::NearestPage() const {
    // Half-way between two pages the earlier one wins.
    return Kiln::Clamp(static_cast<int>(std::ceil(-m_Position.x / m_UIScreenWidth - 0.5F)), 0, NumPanels() - 1);
}

// The offset centres a page: at a screen width of 1500, a page 800 wide on a reference width of
// 1000 takes 1200, which leaves 150 on each side. With no panels the offset keeps its value.
void HorizontalScrollSwipeSnap::MeasureScreen() {
    m_UIScreenWidth = m_BackgroundRectTransform->Size().x * m_BackgroundRectTransform->ScreenScale().x;
    if (m_Panels.empty()) return;
    const float share = m_Panels.front()->RectTransfrom().Size().x / m_BackgroundCanvasScaler->m_ReferenceResolution.x;
    m_UIPanelOffset = (m_UIScreenWidth - m_UIScreenWidth * share) / 2;
}

void HorizontalScrollSwipeSnap::LogMeasures() const {
    const auto pair = [](Kiln::Vector2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); };
    const Kiln::Vector2 page = m_Panels.at(0)->RectTransfrom().Size();
    const Kiln::Vector2 canvas = m_BackgroundRectTransform->Size();
    const Kiln::Vector2 scale = m_BackgroundRectTransform->ScreenScale();
    const float share = page.x / m_BackgroundCanvasScaler->m_ReferenceResolution.x;
    Kiln::Log::Info(
        "UIPanelOffset: {} RatioToCanvas: {}  Width: {}  Offset2: {}  sizeDelta: {} "
        "UIScreenWidth: {} ScreenScaled: {} PanelSize: {} "
        "Screen: [Size: {} Scale: {} Scaled: {}] PanelRatio: {}",
        m_UIPanelOffset, share, share * m_UIScreenWidth, m_UIScreenWidth - share * m_UIScreenWidth, page.x,
        m_UIScreenWidth, pair(canvas * scale), pair(page), canvas.x, scale.x, canvas.x * scale.x, share);
}

// The flag is set first so that listeners already see IsScrolling() as true. A drag that catches a
// running snap fires OnScrollBegin again without an OnScrollComplete in between.
void HorizontalScrollSwipeSnap::BeginMovement() {
    m_IsScrolling = true;
    OnScrollBegin();
}

// Each step covers a share of what is left, so the row would only creep towards its target; within
// m_MinAnimationDistance it is put there exactly.
void HorizontalScrollSwipeSnap::Animate() {
    m_Position = Kiln::Lerp(m_Position, m_LerpTarget, Kiln::Time::Delta() * kSnapRate);
    if (glm::distance(m_Position, m_LerpTarget) < m_MinAnimationDistance) {
        m_Animate = false;
        UpdatePips();
        m_Position = m_LerpTarget;
        // Listeners find the flags cleared and the position final, so one may start another jump
        // from here; the panels themselves are placed just after.
        OnScrollComplete();
    }
    PlacePanels();
    UpdateViewableScreens();
}

void HorizontalScrollSwipeSnap::PlacePanels() const {
    for (Kiln::Vector2 position = m_Position; GalleryPanel * panel : m_Panels) {
        panel->RectTransfrom().SetScreenPosition(position);
        position.x += m_UIScreenWidth;
    }
}

// A page counts as visible while the row is less than a screen width, minus the margin, from
// having it centred. At width 1000 and distance 300, page 0 (-984 to 984) and page 1 (16 to 1984)
// are on and page 2 (from 1016) is off. At distance 0 only page 0 is on.
void HorizontalScrollSwipeSnap::UpdateViewableScreens(bool log) const {
    const float distance = m_UIPanelOffset - m_Position.x;
    for (int i = 0; GalleryPanel * panel : m_Panels) {
        const float low = m_UIScreenWidth * static_cast<float>(i - 1) + kVisibleMargin;
        const float high = m_UIScreenWidth * static_cast<float>(i + 1) - kVisibleMargin;
        const bool isVisible = low < distance && distance < high;
        panel->ParentCanvas()->SetEnabled(isVisible);
        if (NestedScrollRect* scrollView = panel->NestedScrollRect()) scrollView->SetEnabled(isVisible);
        panel->Object().SetActive(isVisible);
        if (log) {
            Kiln::Log::Info("UpdateViewableScreens Panel: {}  Pos: {}  Offset: {} : {}  RESULT: {}", i, distance, low,
                            high, isVisible ? "True" : "False");
        }
        ++i;
    }
}

void HorizontalScrollSwipeSnap::UpdatePips() {
    const auto& preset = CustomSettings::Instance()->m_UIColorPresetAssset->m_GalleryPreset;
    for (int i = 0; Kiln::Button * pip : m_ButtonPips) {
        const bool isCurrent = i++ == CurrentScreen();
        ButtonExtensionMethods::OverrideButtonNormalHighlightColor(
            *pip, isCurrent ? preset.m_ActiveState : preset.m_DefaultState);
        pip->Object().GetComponentInChildren<Kiln::Label>()->m_Format.Modify([&](Kiln::TextFormat& format) {
            format.weight = isCurrent ? m_ExpandedFontMaterial : m_StandardFontMaterial;
        });
    }
    // Both callers run this when the row has come to rest, so the movement counts as over here.
    m_IsScrolling = false;
}

}  // namespace Tarvanic::Orivale::UI
