/*
 * Samples the screen's colour once a frame in a routine, hands each sample to a callback, and
 * stops at the first touch. Initialise stores the callback before it starts the routine, which
 * calls it from then on. The routine also keeps its latest sample in m_PickedColor, which is all
 * that OnDraw needs to show the chip.
 */
#include "devtools/widgets/IMGUIWidgets_ScreenColorPicker.h"

#include <algorithm>

#include "devtools/widgets/WidgetStyles.h"
#include "engine/imgui/Controls.h"
#include "engine/input/Input.h"
#include "engine/platform/Bitmap.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace TarvanicStudios::Features::IMGUISupport {
namespace {

Kiln::Color ColorUnderPointer() {
    const Kiln::Bitmap screen = Kiln::Graphics::ReadScreen();
    const Kiln::Vector2Int last{screen.width - 1, screen.height - 1};
    // The pointer may lie outside the image that was read, so it is clamped to the last pixel:
    // with a width of 1920, x = 1925 reads column 1919.
    const Kiln::Vector2Int at = glm::clamp(Kiln::Vector2Int{Kiln::Input::PointerPosition()}, {}, last);
    const std::uint8_t* pixel = screen.At(at.x, at.y);
    return Kiln::Color32{pixel[0], pixel[1], pixel[2]}.ToColor();
}

}  // namespace

void IMGUIWidgets_ScreenColorPicker::Initialise(UpdateColorCallback updateColorCallback) {
    SetEnabled(true);
    m_UpdateColorCallback = std::move(updateColorCallback);
    // Ends a pick that is still running. Otherwise two routines would report to the new callback.
    StopAllRoutines();
    StartRoutine(Pick());
}

Kiln::Routine IMGUIWidgets_ScreenColorPicker::Pick() {
    // The click that started this still counts as a touch in its own frame.
    co_await Kiln::NextFrame{};
    // The body runs before the test, so there is a sample to report as final even if a touch is
    // already down.
    do {
        co_await Kiln::EndOfFrame{};
        m_PickedColor = ColorUnderPointer();
        m_UpdateColorCallback(m_PickedColor, false);
    } while (Kiln::Input::TouchCount() == 0);
    // The last sample is sent a second time, now as finished, so the final colour equals the last
    // one previewed.
    m_UpdateColorCallback(m_PickedColor, true);
    SetEnabled(false);
}

void IMGUIWidgets_ScreenColorPicker::OnDraw() {
    Kiln::Gui::Block(Kiln::Gui::ScreenRect());
    const Kiln::Gui::Scoped tint{Kiln::Gui::CurrentPen().tint, m_PickedColor};
    Kiln::Gui::Box({}, Kiln::Rect{16, Kiln::Screen::Size().y - 80, 64, 64}, &WidgetStyles::StyleColorChip());
}

}  // namespace TarvanicStudios::Features::IMGUISupport
