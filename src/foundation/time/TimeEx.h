#pragma once

/// The frame time for animations: a slow frame counts as one frame period, so a stall slows them and skips nothing.
namespace TarvanicStudios::Core::Utilities::TimeEx {

inline constexpr float kDefaultLimit = 0.0333f;

/// Whichever of these two is read first in a frame gives the value of both.
float UnscaledTimeDeltaClamped();
float TimeDeltaClamped();

/// The longest frame time returned, in seconds.
float MaxFramerate();
/// Sets that limit to one frame at this rate, or to the default when the rate is not positive.
void LimitToFrameRate(int framesPerSecond);
/// While on, every frame counts as exactly the limit.
void SetForceFixedFramerate(bool force);

float ScaledTimeDelta();
/// Sets the time scale, and the fixed step in proportion.
void ScaleKilnTime(float timescale);
void ScalePhysicsTime();

}  // namespace TarvanicStudios::Core::Utilities::TimeEx
