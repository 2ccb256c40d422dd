/*
 * Keeps the frame clock in one state that `BeginFrame` advances and the getters read, so the frame
 * times hold still between two calls of it. `Real` asks the clock itself and gives 0 until `Start`
 * has set one.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Static.h"

namespace Kiln::Time {
namespace {

constexpr float kLongestDelta = 1.0F / 3;
constexpr float kNewestFrameWeight = 0.2F;

struct State {
    std::function<double()> clock;
    double startUp = 0;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02F;
    int captureRate = 0;
    int frameCount = 0;
};
Static<State> s_State;

}  // namespace

float Delta() {
    return s_State->delta;
}

float UnscaledDelta() {
    return s_State->unscaledDelta;
}

float SmoothDelta() {
    return s_State->smoothDelta;
}

double Now() {
    return s_State->now;
}

double UnscaledNow() {
    return s_State->unscaledNow;
}

double Real() {
    return s_State->clock ? s_State->clock() - s_State->startUp : 0;
}

int FrameCount() {
    return s_State->frameCount;
}

float Scale() {
    return s_State->scale;
}

void SetScale(float scale) {
    s_State->scale = std::max(scale, 0.0F);
}

float FixedDelta() {
    return s_State->fixedDelta;
}

void SetFixedDelta(float seconds) {
    s_State->fixedDelta = seconds;
}

int CaptureRate() {
    return s_State->captureRate;
}

void SetCaptureRate(int framesPerSecond) {
    s_State->captureRate = framesPerSecond;
}

void Start(std::function<double()> clock) {
    // Read before the move, which may leave `clock` empty.
    s_State->startUp = clock();
    s_State->clock = std::move(clock);
}

void BeginFrame() {
    State& s = *s_State;
    const double real = Real();
    s.unscaledDelta = static_cast<float>(real - s.unscaledNow);
    s.unscaledNow = real;

    const bool capturing = s.captureRate > 0;
    // The limit comes before the scale: at scale 2, a hitch of 1 s adds 2/3 s. A capture rate of
    // 50 adds 0.04 s instead, without that limit.
    s.delta = s.scale * (capturing ? 1 / static_cast<float>(s.captureRate) : std::min(s.unscaledDelta, kLongestDelta));
    s.now += s.delta;
    // The first frame seeds the average, which would otherwise climb from 0. Later, 0.02 followed
    // by 0.07 gives 0.03.
    s.smoothDelta = s.frameCount == 0 ? s.delta : std::lerp(s.smoothDelta, s.delta, kNewestFrameWeight);
    ++s.frameCount;
}

}  // namespace Kiln::Time
