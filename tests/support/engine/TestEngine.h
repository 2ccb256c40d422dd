#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Bitmap.h"
#include "engine/scene/Scene.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlatform.h"

namespace Kiln {
class SceneObject;
}

/// The engine on real GL, off screen, with a stepped clock and a temporary data folder. It starts without a scene.
/// Positions are pixels from the bottom left. An exception that the frame loop logs fails the test.
class TestEngine {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;

    explicit TestEngine(Kiln::Device device = Kiln::Device::Desktop(), Kiln::Vector2Int size = {800, 500})
        : TestEngine(std::move(device), size, {}) {}
    ~TestEngine();

    TestPlatform& Platform() { return m_Platform; }
    const std::filesystem::path& DataFolder() const { return m_Platform.DataFolder(); }

    void LoadScene(std::string_view name);
    /// Loads a scene made by `build`.
    void BuildScene(std::function<void()> build);
    /// Quits, and starts again without a scene on the same data folder.
    void Restart();
    void Resize(Kiln::Vector2Int size);
    void SetPaused(bool paused) { m_Application->SetPaused(paused); }

    /// Runs frames and draws each.
    void Step(int frames = 1);
    /// Runs frames, but spares the time of drawing them.
    void Skip(int frames = 1);
    /// Runs frames as the program does: each is drawn only if it would show something new.
    void Play(int frames = 1);
    /// Runs the program's own frame loop in real time, with its pace and its waits for input, for this long or until
    /// `done` holds after a frame.
    void RunFor(double seconds, const std::function<bool()>& done = nullptr);
    void Wait(double seconds);
    /// Skips frames until the condition holds. False if it does not within the time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 20);

    // These three take effect in the next frame.
    static void Press(Kiln::Vector2 position, int finger = 0);
    static void Move(Kiln::Vector2 position, int finger = 0);
    static void Release(Kiln::Vector2 position, int finger = 0);
    /// Also waits until it can no longer become a double tap.
    void Tap(Kiln::Vector2 position);
    /// The active canvas object at the end of a path of names, such as "shape panel/cube". A step may skip levels.
    static Kiln::SceneObject& Shown(std::string_view path);
    static Kiln::Vector2 CentreOf(const Kiln::SceneObject& object);
    void TapOn(std::string_view path) { Tap(CentreOf(Shown(path))); }
    /// Taps where the main camera sees the point.
    void TapWorld(const Kiln::Vector3& point);
    void Drag(Kiln::Vector2 from, Kiln::Vector2 to, int steps = 5);
    void Wheel(Kiln::Vector2 position, float notches);
    void PressKey(Kiln::Key key);
    void Type(std::string text);

    /// Draws a frame and returns it. If the test fails, the last one is written beside the test log.
    const Kiln::Bitmap& Screenshot();
    /// From the last screenshot.
    Kiln::Color Pixel(Kiln::Vector2 position) const;
    /// What the window itself holds, opaque, as the screen's read-back gives it.
    static Kiln::Bitmap WindowPixels();
    void SaveScreenshot(const std::filesystem::path& file);

    const std::vector<Kiln::LogEntry>& Log() const { return m_Log; }
    /// How many entries hold this text.
    int CountLogged(std::string_view text) const;

    bool m_ExpectsExceptions = false;
    /// How far the stepped clock moves in each frame.
    double m_FrameSeconds = kFrameSeconds;

protected:
    /// `registerScenes` runs at each start, after the engine has started.
    TestEngine(Kiln::Device device, Kiln::Vector2Int size, std::function<void()> registerScenes);

private:
    void Start();
    /// Fails the test with a frame that looked other than the picture the program would have left on screen.
    void Report(const Kiln::SkippedFrameCheck::Mismatch& mismatch);
    void Run(int frames, Kiln::Application::Drawing drawing);

    std::function<void()> m_RegisterScenes;
    TemporaryFolder m_Folder;
    TestPlatform m_Platform;
    Kiln::Vector2Int m_Size;
    std::vector<Kiln::LogEntry> m_Log;
    Kiln::Bitmap m_Screenshot;
    std::optional<Kiln::Application> m_Application;
};
