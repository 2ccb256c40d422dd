/*
 * Supplies a frame time capped at a limit and keeps the physics step in line with the time scale.
 * The clamped value is computed once per frame and cached in shared state, so a new limit or force
 * flag set after the first read shows from the next frame on.
 */
#include "foundation/time/TimeEx.h"

#include <algorithm>

#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace TarvanicStudios::Core::Utilities::TimeEx {
namespace {

constexpr float fixedPhysicsRate = 0.02f;

struct State {
    int frameIndex = -1;
    float clampedTime = 0;
    // A duration in seconds, not a rate.
    float maxFramerate = kDefaultLimit;
    bool forceFixedFramerate = false;
};
Kiln::Static<State> s_State;

float Clamped(float frameTime) {
    State& state = *s_State;
    if (state.frameIndex != Kiln::Time::FrameCount()) {
        state.frameIndex = Kiln::Time::FrameCount();
        // At a limit of 1/60 s, a 0.05 s frame counts as about 0.0167 and a 0.005 s frame stays
        // 0.005, unless the fixed rate is forced.
        state.clampedTime = state.forceFixedFramerate ? state.maxFramerate : std::min(frameTime, state.maxFramerate);
    }
    return state.clampedTime;
}

}  // namespace

float UnscaledTimeDeltaClamped() {
    return Clamped(Kiln::Time::UnscaledDelta());
}

float TimeDeltaClamped() {
    return Clamped(Kiln::Time::Delta());
}

float MaxFramerate() {
    return s_State->maxFramerate;
}

void LimitToFrameRate(int framesPerSecond) {
    s_State->maxFramerate = framesPerSecond > 0 ? 1 / static_cast<float>(framesPerSecond) : kDefaultLimit;
}

void SetForceFixedFramerate(bool force) {
    s_State->forceFixedFramerate = force;
}

float ScaledTimeDelta() {
    // Divides the scale out again: a delta of 0.01 at scale 0.5 gives 0.02.
    return Kiln::Time::Delta() / Kiln::Time::Scale();
}

void ScaleKilnTime(float timescale) {
    Kiln::Time::SetScale(timescale);
    // Must follow SetScale, because it reads the scale back: 0.5 gives a fixed step of 0.01.
    ScalePhysicsTime();
}

void ScalePhysicsTime() {
    Kiln::Time::SetFixedDelta(Kiln::Time::Scale() * fixedPhysicsRate);
}

}  // namespace TarvanicStudios::Core::Utilities::TimeEx
