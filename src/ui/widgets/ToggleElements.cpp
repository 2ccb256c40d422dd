/*
 * Gathers the labels and images below its object on the first frame, then switches their objects
 * on or off by key.
 */
#include "ui/widgets/ToggleElements.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Tarvanic::Orivale::UI {

void ToggleElements::OnFirstFrame() {
    // The lists are filled once, so elements added later are not toggled.
    std::ranges::copy(Object().GetComponentsInChildren<Kiln::Label>(), std::back_inserter(m_TextComponents));
    std::ranges::copy(Object().GetComponentsInChildren<Kiln::Image>(), std::back_inserter(m_ImageComponents));
    Kiln::Log::Info("Texts: {}  Images: {}", m_TextComponents.size(), m_ImageComponents.size());
}

void ToggleElements::OnUpdate() {
    if (Kiln::Input::WasKeyPressed(Kiln::Key::T)) {
        // The flag starts as true, so the first press hides. Texts and images have separate flags,
        // and neither key affects the other's.
        m_TextToggle = !m_TextToggle;
        for (const Kiln::Label* text : m_TextComponents) {
            if (text) text->Object().SetActive(m_TextToggle);
        }
    }
    if (Kiln::Input::WasKeyPressed(Kiln::Key::B)) {
        m_ImageToggle = !m_ImageToggle;
        for (const Kiln::Image* image : m_ImageComponents) {
            if (image && !image->m_RaycastTarget) image->Object().SetActive(m_ImageToggle);
        }
    }
}

}  // namespace Tarvanic::Orivale::UI
