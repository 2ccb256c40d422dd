#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/canvas/events/InputModule.h"
#include "engine/input/TouchManager.h"

namespace Tarvanic::Orivale::Interaction {

/// Feeds the interface with the touches that the gestures see.
class GestureKitInputModule final : public Kiln::InputModule {
public:
    std::string ToString() const override;
    void Process() override;
    bool UseFakeInput() const { return false; }

private:
    using Touches = std::span<const Kiln::TouchPoint>;

    void OnEnable() override;
    void OnDisable() override;

    void touchesBeganHandler(Touches touches);
    void touchesMovedHandler(Touches touches);
    void touchesEndedHandler(Touches touches);
    void touchesCancelledHandler(Touches touches) { touchesEndedHandler(touches); }
    void updateDummy(const Kiln::TouchPoint& touch) { dummies[touch.id] = touch; }

    Pointer& GetGestureKitPointerEventData(const Kiln::TouchPoint& touch, bool& pressed, bool& released);
    static void ProcessTouchPress(Pointer& pointer, bool pressed, bool released);

    /// The touches that are down, and those of them that began or ended since the last `Process`.
    std::map<int, Kiln::TouchPoint> dummies;
    std::vector<int> beganDummieIDs;
    std::vector<int> endedDummieIDs;
    /// Where the touches of `beganDummieIDs` came down, which a quick one has left by the next `Process`.
    std::map<int, Kiln::Vector2> m_PressPositions;
};

}  // namespace Tarvanic::Orivale::Interaction
