#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/imgui/Drawer.h"
#include "engine/imgui/Skin.h"

namespace TarvanicStudios::Features::IMGUISupport {

/// A line of frame-rate figures along the bottom of the screen, shown while the component is enabled.
class FramerateOverlay : public Kiln::Gui::Drawer {
public:
    /// Restarts the figures.
    void Reset();
    const std::string& DisplayString() const { return m_DisplayString; }

    /// The longest frame time of the current interval in seconds; the lowest rate is its inverse.
    float m_FramerateMin = 65535;
    /// The shortest frame time of the current interval; the highest rate is its inverse.
    float m_FramerateMax = 0;
    /// The average rate of the last interval.
    float m_FramerateAvg = 0;
    /// The frame times of the current interval, summed, and how many there were.
    float m_Accumelated = 0;
    int m_AccumelatedCount = 0;
    /// Seconds between two updates of the text.
    float m_UpdateFrequency = 1;
    int m_GuiDepth = 0;
    /// On a screen that is 1920 pixels wide.
    int m_FontSize = 36;
    Kiln::Color m_GuiColor;
    /// The figures in order: now, the lowest, the highest, the average, the frame time, its rate and the time since
    /// start-up, in {fmt} form.
    std::string m_DisplayFormatStr;
    /// Where the text is drawn; set when the overlay is shown.
    Kiln::Rect m_DisplayRect;

protected:
    struct Variant {
        Kiln::Color color;
        float left;
        const char* format;
        /// Whether an interval ends at its very last instant, or only after it.
        bool closesOnTime;
    };
    explicit FramerateOverlay(const Variant& variant)
        : m_GuiColor(variant.color), m_DisplayFormatStr(variant.format), m_Variant(variant) {}

private:
    void OnShow() override;
    void OnHide() override { StopAllRoutines(); }
    void OnDraw() override;
    Kiln::Routine FrameUpdate();
    /// Returns whether this frame ends the interval.
    bool Sample();

    Variant m_Variant;
    float m_LastSample = 0;
    double m_NextTime = 1;
    std::string m_DisplayString = "Initialising fps....";
    Kiln::Gui::Style m_StyleFrameRate;
};

/// The overlay of one scene.
class IMGUIWidgets_Framerate final : public FramerateOverlay {
public:
    IMGUIWidgets_Framerate()
        : FramerateOverlay(
              {Kiln::Color::Hex(0x238CD7), 0,
               " Now: {0:.2f}  Min: {1:.2f}  Max: {2:.2f}  Avg: {3:.2f}  Delta: {4:.4f} / {5:.2f}   Time: {6:.2f}",
               false}) {}
};

/// The overlay of the whole run: the first one outlives its scene and later ones remove their objects. A capture hides
/// it.
class IMGUIWidgets_InstanceFramerate final : public FramerateOverlay {
public:
    IMGUIWidgets_InstanceFramerate()
        : FramerateOverlay(
              {Kiln::Colors::kMagenta, 160,
               "Now: {0:.2f}  Min: {1:.2f}  Max: {2:.2f}  Avg: {3:.2f}  Delta: {4:.4f} / {5:.2f}   Time: {6:.2f}",
               true}) {}

    static IMGUIWidgets_InstanceFramerate* Instance();

    bool m_HideOnAwake = true;

private:
    void OnCreate() override;
};

}  // namespace TarvanicStudios::Features::IMGUISupport
