#include "devtools/panels/DevPanelSystemManager.h"

#include <algorithm>
#include <array>

#include "devtools/panels/DevPanel_Menu.h"
#include "devtools/widgets/WidgetStyles.h"
#include "engine/core/Log.h"
#include "engine/imgui/Controls.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

constexpr float kBaseDpi = 96;
constexpr float kCentimetresPerInch = 2.54F;
constexpr float kLeastPanelWidth = 320;
/// As fractions of the screen.
constexpr std::array<Kiln::Vector2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

Kiln::Static<Kiln::Ref<DevPanelSystemManager>> s_Instance;

float FontSizeFor(float dpi) {
    const float x = dpi / kBaseDpi;
    return std::max(12.0F, std::floor(5.3F * x + 11.6F + 0.26F * x * x) - 1);
}

}  // namespace

DevPanelSystemManager* DevPanelSystemManager::Instance() {
    return *s_Instance;
}

void DevPanelSystemManager::OpenMenu() {
    if (m_DevPanel_Menu) m_DevPanel_Menu->SetEnabled(true);
}

void DevPanelSystemManager::CloseMenu() {
    if (isPanelOpen()) m_DevPanel_Menu->CloseMenu();
}

bool DevPanelSystemManager::isPanelOpen() const {
    return m_DevPanel_Menu && m_DevPanel_Menu->IsEnabled();
}

void DevPanelSystemManager::SetPanelWidth(float pixels) {
    WidgetStyles::DevPanelWidth() = std::min(std::max(pixels, kLeastPanelWidth), Kiln::Screen::Size().x);
}

void DevPanelSystemManager::OnCreate() {
    if (Instance()) {
        Kiln::Destroy(Object());
    } else {
        *s_Instance = this;
    }
    for (Kiln::Component* other : Object().GetComponents<Kiln::Component>()) {
        if (other != this) other->SetEnabled(false);
    }
    SetPanelWidth(m_DevPanelWidthScale * Kiln::Screen::Size().x);
    m_GlobalFontSize = FontSizeFor(Kiln::Screen::Dpi());
}

void DevPanelSystemManager::OnEnable() {
    if (!m_DevPanel_Menu) m_DevPanel_Menu = GetComponent<DevPanel_Menu>();
    if (!m_DevPanel_Menu) Kiln::Log::Warning("Unable to find DevPanel_Menu Component");
    m_Activated = false;
    m_CornerRadius = std::max(Kiln::Screen::Dpi(), kBaseDpi) / kCentimetresPerInch * m_CornerRadiusCM;
    m_TriggerVisual = Object().AddComponent<DevPanelTriggerVisualisation>(m_CornerRadius);
    m_TriggerVisual->SetEnabled(m_ShowTriggerPoints);
}

void DevPanelSystemManager::OnDisable() {
    if (m_TriggerVisual) Kiln::Destroy(*m_TriggerVisual);
}

void DevPanelSystemManager::OnQuit() {
    *s_Instance = nullptr;
}

void DevPanelSystemManager::OnUpdate() {
    if (!m_DevPanel_Menu) return;
    SetPanelWidth(WidgetStyles::DevPanelWidth());
    if (Kiln::Device::Current().IsMobile() && !isPanelOpen()) WatchCorners();
    if (!Kiln::Input::WasKeyPressed(Kiln::Key::LeftControl)) return;
    if (isPanelOpen()) {
        CloseMenu();
    } else {
        OpenMenu();
    }
}

void DevPanelSystemManager::WatchCorners() {
    if (m_Activated && Kiln::Input::TouchCount() == 0) {
        m_Activated = false;
        m_TriggerVisual->SetEnabled(false);
        OpenMenu();
    } else if (AreAllCornersHeld()) {
        m_Activated = true;
        m_TriggerVisual->SetEnabled(true);
    }
}

bool DevPanelSystemManager::AreAllCornersHeld() const {
    const std::span<const Kiln::Touch> touches = Kiln::Input::Touches();
    return touches.size() == kCorners.size() && std::ranges::all_of(kCorners, [&](Kiln::Vector2 corner) {
               return std::ranges::any_of(touches, [&](const Kiln::Touch& touch) {
                   return !touch.began && !touch.ended &&
                          glm::distance(touch.position, corner * Kiln::Screen::Size()) < m_CornerRadius;
               });
           });
}

void DevPanelTriggerVisualisation::OnDraw() {
    Gui::CurrentPen().tint = WidgetStyles::WarningColor;
    for (const Kiln::Vector2& corner : kCorners) {
        const Kiln::Vector2 at = corner * (Kiln::Screen::Size() - m_CornerRadius);
        // A label, unlike a box, lets touches through.
        Gui::Label({}, Kiln::Rect{at.x, at.y, m_CornerRadius, m_CornerRadius}, &WidgetStyles::StyleColorChip());
    }
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
