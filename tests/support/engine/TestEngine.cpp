/*
 * Runs the engine inside a test, frame by frame, on a clock that moves only when the harness moves
 * it. Nearly all helpers post input or a request and then run frames through Run(), which advances
 * the clock and steps the application. Start() builds the application and hooks up the log and the
 * frame checks, both at construction and after Restart(). Failures found inside a frame are
 * reported to the current test, and the log and last screenshot come out at destruction.
 */
#include "support/engine/TestEngine.h"

#include <cstdlib>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Redraw.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"

using namespace Kiln;
using EventType = InputEvent::Type;

// The platform's paths come from m_Folder, which therefore has to be declared before m_Platform.
TestEngine::TestEngine(Device device, Vector2Int size, std::function<void()> registerScenes)
    : m_RegisterScenes(std::move(registerScenes)),
      m_Platform(std::move(device), m_Folder.Path() / "data", m_Folder.Path() / "cache"),
      m_Size(size) {
    // SDL reads the driver's name when its video starts, so this must precede Start().
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::filesystem::create_directories(DataFolder());
    Start();
}

TestEngine::~TestEngine() {
    // Quitting first lets the log that is printed below include what shutdown adds to it.
    m_Application.reset();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test || !testing::Test::HasFailure()) return;
    for (const LogEntry& entry : m_Log) fmt::print("log: {}\n", entry.message);
    if (m_Screenshot.Empty()) return;
    std::string name = fmt::format("{}.{}.png", test->test_suite_name(), test->name());
    // Parameterized tests have slashes in their names, which would be taken for folders:
    // "Sizes/Layout.Fits/0.png" becomes "Sizes_Layout.Fits_0.png".
    std::ranges::replace(name, '/', '_');
    // A test may have ended with the simulated disk full, which would refuse the picture.
    m_Platform.m_DiskIsFull = false;
    EXPECT_TRUE(Files::Write(std::filesystem::absolute(name), ImageCodec::EncodePng(m_Screenshot)));
}

void TestEngine::Start() {
    m_Application.emplace(WindowOptions{.size = m_Size});
    Log::SetConsoleEnabled(false);
    Log::Received().Subscribe([this](const LogEntry& entry) {
        m_Log.push_back(entry);
        // The flag is read for each entry, so a test can set it around just the step that should
        // throw.
        if (entry.level == LogLevel::Exception && !m_ExpectsExceptions)
            ADD_FAILURE() << entry.message << " in " << entry.trace;
    });
    if (m_RegisterScenes) m_RegisterScenes();
    // Every test checks the frames it steps; a benchmark, which runs no test, measures them unchecked.
    if (testing::UnitTest::GetInstance()->current_test_info()) {
        m_Application->CheckSkippedFrames([this](const SkippedFrameCheck::Mismatch& mismatch) { Report(mismatch); });
        CanvasSystem::CheckSparedPaints([](int frame) {
            ADD_FAILURE() << "Frame " << frame << " paints the canvases differently from the frame that they were "
                          << "last painted in, though nothing asked for them to be laid out or painted again.";
        });
    }
}

void TestEngine::Report(const SkippedFrameCheck::Mismatch& mismatch) {
    // Not checked for null, because Start() installs this callback only while a test runs.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}.frame{}", test->test_suite_name(), test->name(), mismatch.frame);
    std::ranges::replace(name, '/', '_');
    ADD_FAILURE() << "Frame " << mismatch.frame << " differs from one drawn afresh by up to "
                  << mismatch.largestDifference << " in a channel. Pictures: " << name << ".{drawn,fresh}.png";
    // The test goes on after this report, so its simulated full disk is lifted only for the two
    // pictures and then put back.
    const bool diskWasFull = std::exchange(m_Platform.m_DiskIsFull, false);
    static_cast<void>(
        Files::Write(std::filesystem::absolute(name + ".drawn.png"), ImageCodec::EncodePng(mismatch.lastDrawn)));
    static_cast<void>(
        Files::Write(std::filesystem::absolute(name + ".fresh.png"), ImageCodec::EncodePng(mismatch.fresh)));
    m_Platform.m_DiskIsFull = diskWasFull;
}

void TestEngine::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Skip();
}

void TestEngine::BuildScene(std::function<void()> build) {
    Scenes::Register("Test", std::move(build));
    LoadScene("Test");
}

void TestEngine::Restart() {
    // Only the application is replaced. The folder, the clock, the platform's settings and the
    // collected log carry over.
    m_Application.reset();
    Start();
}

void TestEngine::Resize(Vector2Int size) {
    // Kept so that a later Restart() opens the window at the new size.
    m_Size = size;
    Window::Current().RequestSize(size, false);
    Skip(2);
}

void TestEngine::Run(int frames, Application::Drawing drawing) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the step, so the frame already sees its new time. At the default
        // rate, 30 frames make one second.
        m_Platform.m_Now += m_FrameSeconds;
        m_Application->Step(drawing);
    }
}

void TestEngine::Step(int frames) {
    Run(frames, Application::Drawing::On);
}

void TestEngine::Skip(int frames) {
    Run(frames, Application::Drawing::Off);
}

void TestEngine::Play(int frames) {
    Run(frames, Application::Drawing::AsNeeded);
}

void TestEngine::RunFor(double seconds, const std::function<bool()>& done) {
    m_Platform.FollowWallClock(true);
    // Taken after the clock began to follow real time. Stopping it below keeps the time that has
    // passed, so stepped frames continue from there.
    const double end = m_Platform.Now() + seconds;
    m_Application->Run([&] { return m_Platform.Now() >= end || (done && done()); });
    m_Platform.FollowWallClock(false);
}

void TestEngine::Wait(double seconds) {
    // Rounds up, so that the wait is not cut short: 0.35 seconds at 30 frames a second is 10.5
    // frames, and 11 are run.
    Skip(static_cast<int>(std::ceil(seconds / m_FrameSeconds)));
}

bool TestEngine::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before any frame runs, so one that already holds costs no time. It
    // is also tested once more after the frame that passes the end, before giving up.
    for (const double end = m_Platform.m_Now + seconds; !condition(); Skip()) {
        if (m_Platform.m_Now > end) return false;
    }
    return true;
}

void TestEngine::Press(Vector2 position, int finger) {
    Input::Post({.type = EventType::PointerDown, .pointer = finger, .position = position});
}

void TestEngine::Move(Vector2 position, int finger) {
    Input::Post({.type = EventType::PointerMove, .pointer = finger, .position = position});
}

void TestEngine::Release(Vector2 position, int finger) {
    Input::Post({.type = EventType::PointerUp, .pointer = finger, .position = position});
}

void TestEngine::Tap(Vector2 position) {
    Press(position);
    Skip();
    Release(position);
    Wait(0.35);
}

SceneObject& TestEngine::Shown(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the name is the whole path.
    const std::string_view name = path.substr(slash + 1);
    const std::vector<RectTransform*> candidates =
        slash == std::string_view::npos ? FindComponents<RectTransform>()
                                        : Shown(path.substr(0, slash)).GetComponentsInChildren<RectTransform>();
    for (const RectTransform* candidate : candidates) {
        if (candidate->Name() == name) return candidate->Object();
    }
    throw std::runtime_error("Not shown: " + std::string(path));
}

Vector2 TestEngine::CentreOf(const SceneObject& object) {
    // The object must have a RectTransform, as those that Shown() returns do.
    return object.GetComponent<RectTransform>()->ScreenRect().Center();
}

void TestEngine::TapWorld(const Vector3& point) {
    Tap(Camera::Main()->WorldToScreen(point));
}

void TestEngine::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    Skip();
    for (int i = 1; i <= steps; ++i) {
        // Each move gets a frame of its own, and the last one lands on the target. From x 100 to
        // 200 in 5 steps, the pointer visits 120, 140, 160, 180 and 200.
        Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Skip();
    }
    Release(to);
    Skip();
}

void TestEngine::Wheel(Vector2 position, float notches) {
    Input::Post({.type = EventType::Wheel, .isMouse = true, .position = position, .wheel = {0, notches}});
    Skip();
}

void TestEngine::PressKey(Key key) {
    Input::Post({.type = EventType::KeyDown, .key = key});
    // Down and up fall in separate frames, so that one frame sees the key held.
    Skip();
    Input::Post({.type = EventType::KeyUp, .key = key});
    Skip();
}

void TestEngine::Type(std::string text) {
    // The whole text arrives as one event, without key presses.
    Input::Post({.type = EventType::Text, .text = std::move(text)});
    Skip();
}

const Bitmap& TestEngine::Screenshot() {
    // The capture is requested before the frame that fills it, and that frame has to be drawn,
    // hence Step() and not Skip(). The returned reference shows the next screenshot once one is
    // taken, so copy it to compare two.
    Graphics::CaptureScreen(1, [this](const Bitmap& frame) { m_Screenshot = frame; });
    Step();
    return m_Screenshot;
}

Color TestEngine::Pixel(Vector2 position) const {
    // Needs a screenshot taken before. Positions outside are moved to the nearest edge: (-3, 900)
    // in a picture of 800 by 500 reads (0, 499).
    const Vector2Int at = glm::clamp(Vector2Int{position}, {}, Vector2Int{m_Screenshot.width, m_Screenshot.height} - 1);
    const std::uint8_t* pixel = m_Screenshot.At(at.x, at.y);
    return Color32{pixel[0], pixel[1], pixel[2], pixel[3]}.ToColor();
}

Bitmap TestEngine::WindowPixels() {
    const Vector2Int size = Graphics::SizeOf(nullptr);
    Bitmap bitmap{size.x, size.y};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    // Sets every fourth byte, as the window's own alpha is whatever drawing left there and would
    // upset comparisons.
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += Bitmap::kChannels) bitmap.rgba[alpha] = 255;
    return bitmap;
}

void TestEngine::SaveScreenshot(const std::filesystem::path& file) {
    // Draws a new frame for this, which moves the clock on and replaces the picture that Pixel()
    // reads.
    EXPECT_TRUE(Files::Write(file, ImageCodec::EncodePng(Screenshot())));
}

int TestEngine::CountLogged(std::string_view text) const {
    // Counts entries, not occurrences, since construction, with those from before a Restart().
    return static_cast<int>(std::ranges::count_if(
        m_Log, [&](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; }));
}

/// Mesa's drivers never free their globals, and have been unloaded by the time that leaks are looked for.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its exact name, hence the C linkage, and matches the
    // pattern against the frames of a leak's stack.
    return "leak:<unknown module>\n";
}
