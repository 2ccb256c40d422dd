/*
 * Declares a menu whose public button methods each close it and run one tool on the object found
 * at creation.
 */
#pragma once

#include "ui/popups/PopupControllerBase.h"

class SelectedPrimitiveManager;
namespace TarvanicStudios::Orivale::AtomBehaviours {
class PlaceDefaultPrimitive;
}

namespace Tarvanic::Orivale::UI {

/// Offers four tools for the selected shape.
class PanelContextMenu : public PopupControllerBase {
public:
    void ButtonErasePrimitive();
    void ButtonChainErase();
    void ButtonChainClone();
    void ButtonSwapMesh();

private:
    void OnCreate() override;
    void OnDisable() override;

    Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::PlaceDefaultPrimitive> m_PlaceDefaultPrimitive;
    // May be null, which OnDisable allows for; m_PlaceDefaultPrimitive has to be there before a
    // button is pressed.
    Kiln::Ref<SelectedPrimitiveManager> m_SelectedPrimitiveManager;
};

}  // namespace Tarvanic::Orivale::UI
