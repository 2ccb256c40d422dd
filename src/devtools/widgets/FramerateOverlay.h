#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/imgui/Drawer.h"
#include "engine/imgui/Skin.h"

namespace TarvanicStudios::Features::IMGUISupport {

/// A line of frame-rate figures along the bottom of the screen, shown while the component is enabled.
class FramerateOverlay : public Kiln::Gui::Drawer {
public:
    /// Restarts the figures.
    void Reset();
    const std::string& DisplayString() const { return m_DisplayString; }

    /// Seconds between two updates of the text.
    float m_UpdateFrequency = 1;
    int m_GuiDepth = 0;
    /// On a screen that is 1920 pixels wide.
    int m_FontSize = 36;
    Kiln::Color m_GuiColor;

protected:
    struct Variant {
        Kiln::Color color;
        float left;
        const char* prefix;
        /// Whether an interval ends at its very last instant, or only after it.
        bool closesOnTime;
    };
    explicit FramerateOverlay(const Variant& variant) : m_GuiColor(variant.color), m_Variant(variant) {}

private:
    struct Interval {
        float longest = 0;
        float shortest = 65536;
        float sum = 0;
        int frames = 0;
    };

    void OnShow() override;
    void OnHide() override { StopAllRoutines(); }
    void OnDraw() override;
    Kiln::Routine FrameUpdate();
    /// Returns whether this frame ends the interval.
    bool Sample();

    Variant m_Variant;
    Interval m_Interval;
    float m_LastSample = 0;
    double m_NextTime = 1;
    std::string m_DisplayString = "Initialising fps....";
    Kiln::Gui::Style m_StyleFrameRate;
};

/// The overlay of one scene.
class IMGUIWidgets_Framerate final : public FramerateOverlay {
public:
    IMGUIWidgets_Framerate() : FramerateOverlay({Kiln::Color::Hex(0x238CD7), 0, " ", false}) {}
};

/// The overlay of the whole run: the first one outlives its scene and later ones remove their objects. A capture hides
/// it.
class IMGUIWidgets_InstanceFramerate final : public FramerateOverlay {
public:
    IMGUIWidgets_InstanceFramerate() : FramerateOverlay({Kiln::Colors::kMagenta, 160, "", true}) {}

    static IMGUIWidgets_InstanceFramerate* Instance();

    bool m_HideOnAwake = true;

private:
    void OnCreate() override;
};

}  // namespace TarvanicStudios::Features::IMGUISupport
