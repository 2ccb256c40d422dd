#pragma once

#include <string>

/// The gate that lets only one design import run at a time, and a test for an idle user.
namespace TarvanicStudios::Features::ApplicationUtilities::ApplicationInteractionMonitor {

/// False while an import runs.
bool IsInteractionEnabled();
/// Shuts the gate until it is opened again, or until another scene is loaded: no import outlives its scene.
void DisableUserInteraction();
void EnableUserInteraction();

/// Records an interaction `offset` seconds from now.
void RefershLastInteractionTime(float offset = 0);
/// Seconds since the last interaction.
float GetTimeOutDuration();
/// Logs each time-out once.
bool HasMainTimedOut();
std::string GetTimeoutInfo();

}  // namespace TarvanicStudios::Features::ApplicationUtilities::ApplicationInteractionMonitor
