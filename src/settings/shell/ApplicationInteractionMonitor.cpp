/*
 * Keeps one shared state with two unrelated parts: a flag that opens and shuts the interaction
 * gate, and the time of the last interaction, from which idleness is worked out on demand. Nothing
 * runs by itself, so a time-out is noticed only when HasMainTimedOut is called.
 */
#include "settings/shell/ApplicationInteractionMonitor.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Features::ApplicationUtilities::ApplicationInteractionMonitor {
namespace {

struct State : Kiln::Referable {
    State() {
        // Reopens the gate after a scene load, even if whoever shut it never does.
        Kiln::Scenes::Loaded().Subscribe(*this, [this](const std::string&) { m_EnableInteraction = true; });
    }

    double m_LastInteractionTime = 0;
    // Armed by each recorded interaction and cleared by the first report, which limits the log to
    // one line per idle spell.
    bool m_ReportTimeOut = true;
    bool m_EnableInteraction = true;
};
Kiln::Static<State> s_State;

}  // namespace

bool IsInteractionEnabled() {
    return s_State->m_EnableInteraction;
}

void DisableUserInteraction() {
    s_State->m_EnableInteraction = false;
}

void EnableUserInteraction() {
    s_State->m_EnableInteraction = true;
}

// A positive offset postpones the time-out: with 60 and a period of 300, it comes after 360
// seconds, and GetTimeOutDuration is negative for the first 60.
void RefershLastInteractionTime(float offset) {
    s_State->m_ReportTimeOut = true;
    s_State->m_LastInteractionTime = Kiln::Time::Real() + offset;
}

float GetTimeOutDuration() {
    return static_cast<float>(Kiln::Time::Real() - s_State->m_LastInteractionTime);
}

bool HasMainTimedOut() {
    const auto& settings = ApplicationSettings::CustomSettings::Settings();
    if (!settings.EnableTimeOut || GetTimeOutDuration() <= settings.TimeOutPeriod) return false;
    if (std::exchange(s_State->m_ReportTimeOut, false)) {
        Kiln::Log::Warning("ApplicationInteractionMonitor: HasMainTimedOut: {:.2f}", Kiln::Time::Real());
    }
    return true;
}

std::string GetTimeoutInfo() {
    return fmt::format("Last Interaction: {:.2f}  Time: {:.2f}  Real: {:.2f}", GetTimeOutDuration(), Kiln::Time::Now(),
                       Kiln::Time::Real());
}

}  // namespace TarvanicStudios::Features::ApplicationUtilities::ApplicationInteractionMonitor
