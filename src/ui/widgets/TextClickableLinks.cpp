/*
 * Converts the pointer's position to the local space of each graphic below its object, and logs on
 * one line those that are enabled, take raycasts and contain it.
 */
#include "ui/widgets/TextClickableLinks.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Tarvanic::Orivale::UI {

void TextClickableLinks::RayCastTestB() const {
    std::vector<Kiln::Graphic*> graphics = Object().GetComponentsInChildren<Kiln::Graphic>();
    std::ranges::reverse(graphics);
    std::string line;
    for (int index = 0; const Kiln::Graphic* graphic : graphics) {
        const Kiln::Vector2 point = graphic->Frame().FromScreen(Kiln::Input::PointerPosition());
        if (graphic->IsEnabled() && graphic->m_RaycastTarget && graphic->Frame().LocalRect().Contains(point)) {
            // The index advances only here, so it numbers the hits and not the graphics.
            line += fmt::format("Go: {}  index: {}", graphic->Name(), index++);
        }
    }
    Kiln::Log::Info("{}", line);
}

}  // namespace Tarvanic::Orivale::UI
