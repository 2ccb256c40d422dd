#pragma once

#include <string_view>

#include "engine/canvas/layout/Layout.h"

namespace TarvanicStudios::UI {

/// Logs every step of its own life and of the layout passes, each with the frame's number.
class UIDebugLayoutEventLogger : public Kiln::CanvasBehaviour,
                                 public Kiln::LayoutSource,
                                 public Kiln::LayoutController {
public:
    void CalculateLayoutInput(Kiln::Axis axis) override;
    Kiln::LayoutSizes Sizes(Kiln::Axis /*axis*/) const override { return {}; }
    void SetLayout(Kiln::Axis axis) override;
    void LayoutComplete() override { LogEvent("LayoutComplete"); }

    // These three are for tools that drive it by hand.
    void OnValidate() const;
    void GraphicUpdateComplete() const { LogEvent("GraphicUpdateComplete"); }
    bool IsDestroyed() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { LogEvent("START"); }
    void OnUpdate() override { LogEvent("UPDATE"); }
    void OnLateUpdate() override { LogEvent("LATE_UPDATE"); }

    Kiln::Routine LogFrameEnds() const;
    void LogEvent(std::string_view event) const;
};

}  // namespace TarvanicStudios::UI
