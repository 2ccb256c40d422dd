#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::Interaction {

/// Switches the interface between the gesture-fed input module and the engine's standard one.
class EventSystemModuleManager : public Kiln::Component {
public:
    enum class InputModule { GestureKit, KilnTouch, KilnStandalone };

    void ChangeToKilnDefaultInputModule();
    void RestoreToGestureKitInputModule();
    void SetInputModuleState(InputModule moduleType, bool state);
    bool IsModuleSetToKiln() const;

private:
    void OnCreate() override;

    Kiln::Ref<Kiln::Component> m_GestureKitInputModule;
    Kiln::Ref<Kiln::Component> m_KilnStandaloneInputModule;
};

}  // namespace Tarvanic::Orivale::Interaction
