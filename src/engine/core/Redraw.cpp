/*
 * Counts requests for drawing and records how the current and previous frames went. Requests only
 * raise counters, which readers compare with the counts they saw before, so nothing has to be
 * reset. FrameDrawn fills in the frame under way, and BeginFrame moves that record to the previous
 * frame's fields, so it must run once at the start of each frame.
 */
#include "engine/core/Redraw.h"

#include <algorithm>
#include <utility>

#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace Kiln {
namespace {

struct State {
    // The scene's count starts at 1, so that a frame loop that has drawn nothing (0) always draws its first frame.
    Redraw::Requests requested{.scene = 1};
    // Starts at 1 too, so a reader that starts from 0 finds a repaint due.
    uint64_t repaints = 1;
    uint64_t relayouts = 0;
    bool drawing = false;
    uint64_t drawnFrames = 0;
    // The frame under way, and the one before it.
    bool shown = false;
    // Whether the cameras' picture counts as drawn afresh, whereas `shown` is set for every
    // reported frame.
    bool drawn = false;
    double drawSeconds = 0;
    float shownSeconds = 0;
    bool lastFrameShown = false;
    float lastShownSeconds = 0;
    bool lastFrameDrawn = false;
    double lastDrawSeconds = 0;
    std::function<void()> drawScreen;
};
Static<State> s_State;

}  // namespace

void RequestRedraw() {
    ++s_State->requested.scene;
}

void RequestRepaint() {
    ++s_State->repaints;
}

namespace Redraw {

void Request(Need need) {
    if (need == Need::Layout) ++s_State->relayouts;
    // A layout request raises both counts, since what is laid out again must also be painted.
    if (need == Need::Interface || need == Need::Layout) return RequestRepaint();
    ++(need == Need::Scene ? s_State->requested.scene : s_State->requested.effects);
}

void RequestShowing() {
    ++s_State->requested.showing;
}

Requests Requested() {
    return s_State->requested;
}

uint64_t Repaints() {
    return s_State->repaints;
}

uint64_t Relayouts() {
    return s_State->relayouts;
}

void BeginDrawing() {
    s_State->drawing = true;
}

void EndDrawing() {
    s_State->drawing = false;
}

void FrameDrawn(double drawSeconds, Drawn drawn) {
    State& state = *s_State;
    // Spared counts as drawn afresh here, yet is left out of the frame count below.
    const bool camerasDrawn = drawn != Drawn::KeptPicture;
    if (drawn != Drawn::Spared) ++state.drawnFrames;
    state.shown = true;
    // BeginFrame has already moved the previous frame's record, so this asks about the frame
    // before. After a rest the first shown frame stores 0, the second its real delta.
    state.shownSeconds = state.lastFrameShown ? Time::Delta() : 0;
    state.drawn = camerasDrawn;
    state.drawSeconds = camerasDrawn ? drawSeconds : 0;
}

bool IsDrawing() {
    return s_State->drawing;
}

void EnsureScreenDrawn() {
    // The flag stops a read of the screen during drawing from starting the drawing again. Without
    // a drawer set, nothing happens.
    if (s_State->drawScreen && !s_State->drawing) s_State->drawScreen();
}

void SetScreenDrawer(std::function<void()> draw) {
    s_State->drawScreen = std::move(draw);
}

uint64_t DrawnFrameCount() {
    return s_State->drawnFrames;
}

float LastShownFrameSeconds() {
    return s_State->lastShownSeconds;
}

bool LastFrameShown() {
    return s_State->lastFrameShown;
}

bool CamerasDrewLastFrame() {
    return s_State->lastFrameDrawn;
}

double LastDrawSeconds() {
    return s_State->lastDrawSeconds;
}

void BeginFrame() {
    State& state = *s_State;
    // Must come before the exchange below, which clears `shown`. A frame that never reaches
    // FrameDrawn thus leaves 0 and false, not stale values.
    state.lastShownSeconds = state.shown ? state.shownSeconds : 0;
    state.lastFrameShown = std::exchange(state.shown, false);
    state.lastFrameDrawn = std::exchange(state.drawn, false);
    state.lastDrawSeconds = std::exchange(state.drawSeconds, 0);
}

}  // namespace Redraw
}  // namespace Kiln
