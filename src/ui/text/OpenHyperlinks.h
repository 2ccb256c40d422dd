/*
 * Looks up the link at a click's position and hands it to the platform, showing a notice if it
 * could not be opened.
 */
#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Platform.h"
#include "ui/popups/MissingHelperNotice.h"

namespace TarvanicStudios::CanvasUI::VQX::Widgets {

/// Opens the link under a click on the label of its object in the browser.
class OpenHyperlinks : public Kiln::Component, public Kiln::ClickHandler {
public:
    void OnPointerClick(Kiln::PointerEvent& event) override {
        using namespace Tarvanic::Orivale::UI;
        // A click that hits no link yields nothing and ends here.
        if (const auto link = m_Label->LinkAt(event.position)) {
            // The callback captures nothing, so it does not depend on this component still
            // existing.
            Kiln::Platform::Current().OpenUrl(*link, [](bool opened) {
                if (!opened) ShowMissingHelper(HelperProgram::Browser);
            });
        }
    }

private:
    void OnCreate() override {
        m_Label = GetComponent<Kiln::Label>();
        m_Label->m_RaycastTarget = true;
    }

    Kiln::Ref<Kiln::Label> m_Label;
};

}  // namespace TarvanicStudios::CanvasUI::VQX::Widgets
