/*
 * Looks up both input modules once at creation, then enables and disables them through a single
 * switch on the `InputModule` value. The two public changeovers each turn one module off and the
 * other on by way of `SetInputModuleState`. A module that the scene does not contain is reported
 * in the log and passed over, so a changeover still carries out its other half.
 */
#include "editor/interaction/EventSystemModuleManager.h"

#include "editor/interaction/GestureKitInputModule.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/text/EnumNames.h"

namespace Tarvanic::Orivale::Interaction {
namespace {

void Switch(Kiln::Component* module, std::string_view name, bool state) {
    if (module) {
        module->SetEnabled(state);
    } else {
        Kiln::Log::Warning("Unable to {} Module - {} as it is NULL", state ? "Activate" : "Deactivate", name);
    }
}

// An absent module gives an empty text, which leaves a gap in the start-up log line.
std::string Describe(const Kiln::Component* module) {
    return module ? module->TypeName() : "";
}

}  // namespace

void EventSystemModuleManager::ChangeToKilnDefaultInputModule() {
    // Off comes before on, so that the two modules are not both enabled in between.
    SetInputModuleState(InputModule::GestureKit, false);
    SetInputModuleState(InputModule::KilnStandalone, true);
}

void EventSystemModuleManager::RestoreToGestureKitInputModule() {
    SetInputModuleState(InputModule::KilnStandalone, false);
    SetInputModuleState(InputModule::GestureKit, true);
}

void EventSystemModuleManager::SetInputModuleState(InputModule moduleType, bool state) {
    switch (moduleType) {
        case InputModule::KilnStandalone:
            Switch(m_KilnStandaloneInputModule, "KilnStandaloneInputModule", state);
            break;
        case InputModule::GestureKit: Switch(m_GestureKitInputModule, "GestureKitInputModule", state); break;
        // `KilnTouch` ends up here as well: no module is held for it, so the request changes
        // nothing.
        default: Kiln::Log::Warning("Unknown InputModule {}", TarvanicStudios::Core::EnumName(moduleType));
    }
}

bool EventSystemModuleManager::IsModuleSetToKiln() const {
    return m_KilnStandaloneInputModule && m_KilnStandaloneInputModule->IsEnabled();
}

void EventSystemModuleManager::OnCreate() {
    m_KilnStandaloneInputModule = Kiln::FindComponent<Kiln::StandardInputModule>();
    m_GestureKitInputModule = Kiln::FindComponent<GestureKitInputModule>();
    Kiln::Log::Info("EventSystemModuleManager: {} {}", Describe(m_KilnStandaloneInputModule),
                    Describe(m_GestureKitInputModule));
}

}  // namespace Tarvanic::Orivale::Interaction
