/*
 * Works out a scale factor and a reference pixel density for a root canvas, again in every update.
 * Handle picks one of two calculations by m_IsWorldCanvas, and both end in the same two setters.
 * The scale factor is only stored, for ScaleFactor to return, while the reference density is
 * written to the canvas.
 */
#include "ui/scaling/DpCanvasScaler.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "settings/device/ManagerDisplay.h"

void DpCanvasScaler::OnEnable() {
    // Handle returns early without a canvas, so this comes first.
    m_Canvas = GetComponent<Kiln::Canvas>();
    Handle();
}

// Goes back to the values that the two stored fields start with.
void DpCanvasScaler::OnDisable() {
    SetScaleFactor(1);
    SetReferencePixelsPerUnit(100);
}

void DpCanvasScaler::Handle() {
    if (!m_Canvas || !m_Canvas->IsRoot()) return;
    if (m_IsWorldCanvas) {
        HandleWorldCanvas();
    } else {
        HandleConstantPhysicalSize();
    }
}

void DpCanvasScaler::HandleWorldCanvas() {
    SetScaleFactor(m_DynamicPixelsPerUnit);
    SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void DpCanvasScaler::HandleConstantPhysicalSize() {
    const float reported = Kiln::Screen::Dpi();
    // A screen that reports 0 gets the fallback, and the result is never below m_DefaultDPIMobile:
    // with the defaults, 96 is raised to 160.
    const float dpi = std::max(reported == 0 ? m_FallbackScreenDPI : reported, m_DefaultDPIMobile);
    const Kiln::Resolution& native = TarvanicStudios::Managers::ManagerDisplay::NativeResolution();
    const Kiln::Vector2 screen = Kiln::Screen::Size();
    // The native size is read as landscape, so an upright or square screen is compared with the
    // native height.
    const auto nativeWidth = static_cast<float>(screen.x > screen.y ? native.width : native.height);
    // The last part makes up for rendering below native size. At 320 dpi, a 1280 by 720 screen on
    // a 2560 by 1440 display gives 320 / 160 * 1280 / 2560 = 1.
    SetScaleFactor(dpi / m_DefaultDPIMobile * screen.x / nativeWidth);
    SetReferencePixelsPerUnit(m_DefaultDPIMobile * m_ReferencePixelsPerUnit / m_DefaultSpriteDPI);
}

void DpCanvasScaler::SetReferencePixelsPerUnit(float referencePixelsPerUnit) {
    // The new value is stored in any case, but the canvas is written only on a change, as this
    // runs in every update.
    if (std::exchange(m_PrevReferencePixelsPerUnit, referencePixelsPerUnit) != referencePixelsPerUnit && m_Canvas) {
        m_Canvas->m_ReferencePixelsPerUnit = referencePixelsPerUnit;
    }
}

// The three arguments are only printed. Call it after OnEnable has found the canvas, which is used
// directly.
void DpCanvasScaler::DebugPhysicalSize(float dpi, float targetDPI, float currentDpi) const {
    Kiln::Log::Info(
        "DpCanvasScaler:\n"
        "dpi: {}  targetDPI: {}  currentDpi: {} scaleFactor: {}  referencePixelsPerUnit: {}\n\n"
        "referencePixelsPerUnit: {}\nfallbackScreenDPI: {}\ndefaultSpriteDPI: {}\ndynamicPixelsPerUnit: {}\n"
        "defaultDPIDesktop: {}\ndefaultDPIMobile: {}\nm_PrevScaleFactor: {}\nm_PrevReferencePixelsPerUnit: {}\n",
        dpi, targetDPI, currentDpi, m_Canvas->ScaleFactor(), m_Canvas->m_ReferencePixelsPerUnit,
        m_ReferencePixelsPerUnit, m_FallbackScreenDPI, m_DefaultSpriteDPI, m_DynamicPixelsPerUnit, m_DefaultDPIDesktop,
        m_DefaultDPIMobile, m_PrevScaleFactor, m_PrevReferencePixelsPerUnit);
}
