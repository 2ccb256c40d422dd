#pragma once

#include <functional>

/// The frame clock. All times are in seconds.
namespace Kiln::Time {

/// The last frame's length, limited to a third of a second and multiplied by the time scale.
float Delta();
/// The last frame's real length.
float UnscaledDelta();
/// `Delta` averaged over the last few frames.
float SmoothDelta();
/// The sum of `Delta` over all frames.
double Now();
/// The sum of `UnscaledDelta` over all frames.
double UnscaledNow();
/// The platform's clock since start-up; unlike the others it advances within a frame.
double Real();
/// 0 while the first scene wakes, 1 in the first frame.
int FrameCount();

float Scale();
void SetScale(float scale);
/// The step that a simulation would use. It is only kept: the engine simulates nothing.
float FixedDelta();
void SetFixedDelta(float seconds);
/// Above 0, every frame counts as exactly 1 / rate of scaled time, however long it took.
int CaptureRate();
void SetCaptureRate(int framesPerSecond);

/// For the frame loop: sets the source of real time, whose present reading becomes start-up.
void Start(std::function<double()> clock);
/// For the frame loop: reads the clock and starts the next frame.
void BeginFrame();

}  // namespace Kiln::Time
