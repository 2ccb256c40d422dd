#include <functional>
#include <memory>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Redraw.h"
#include "engine/core/Watched.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "support/Near.h"
#include "support/engine/MainCamera.h"
#include "support/engine/TestEngine.h"

using namespace Kiln;

namespace {

/// Passes the picture on, with a square of its colour in the bottom left corner.
struct Stamp : ImageEffect {
    void Process(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override {
        Graphics::Blit(source, destination);
        Graphics::SetTarget(destination, {0, 0, 20, 20});
        Graphics::Clear(m_Color);
    }

    EffectParameter<Color> m_Color = Colors::kGreen;
};

/// What one frame, played as the program plays it, did.
struct Frame {
    bool shown = false;
    bool camerasDrewAfresh = false;
};

/// A camera that clears to blue, seen through the stamp.
class FramePlan : public testing::Test {
protected:
    FramePlan() {
        m_App.BuildScene([this] {
            m_Camera = AddMainCamera(Colors::kBlue);
            m_Stamp = m_Camera->Object().AddComponent<Stamp>();
        });
        m_App.Play(10);
    }

    Frame PlayOne() {
        const uint64_t shown = Redraw::DrawnFrameCount();
        m_App.Play();
        const bool wasShown = Redraw::DrawnFrameCount() > shown;
        m_App.Skip();  // which tells what the frame before it drew
        return {wasShown, Redraw::CamerasDrewLastFrame()};
    }

    /// A root canvas, with a box on it at its bottom left.
    static Image& AddBoxOnACanvas() {
        auto& canvas = CreateObject("Canvas").AddComponent<Canvas>();
        auto& box = CreateObject("Box", canvas.Object()).AddComponent<Image>();
        box.Frame().Pin({}, {40, 40}, {30, 20});
        box.m_Color = Colors::kRed;
        return box;
    }

    TestEngine m_App{Device::Desktop(), {320, 200}};
    Ref<Camera> m_Camera;
    Ref<Stamp> m_Stamp;
};

// Every screenshot is drawn afresh and compared with the frame before it, which fails the test on a difference.
TEST_F(FramePlan, AnEffectsChangeRunsItOverThePictureKeptFromBeforeIt) {
    m_App.Screenshot();
    m_Stamp->m_Color = Colors::kWhite;
    EXPECT_FALSE(PlayOne().camerasDrewAfresh);
    m_App.Screenshot();
    EXPECT_THAT(m_App.Pixel({5, 5}).Rgb(), Near(Colors::kWhite.Rgb()));
    EXPECT_THAT(m_App.Pixel({5, 100}).Rgb(), Near(Colors::kBlue.Rgb()));

    // The effect's material asks for the effects alone too; the scene's values draw the scene.
    Material effectMaterial{Shader::Load("copy")};
    effectMaterial.m_ChangeNeeds = Redraw::Need::Effects;
    effectMaterial.Set("_Anything", 1.0F);
    const Frame effectsOnly = PlayOne();
    EXPECT_TRUE(effectsOnly.shown);
    EXPECT_FALSE(effectsOnly.camerasDrewAfresh);
    m_Camera->m_Background = Colors::kBlack;
    EXPECT_TRUE(PlayOne().camerasDrewAfresh);
    m_App.Screenshot();
    EXPECT_THAT(m_App.Pixel({5, 100}).Rgb(), Near(Colors::kBlack.Rgb()));
}

TEST_F(FramePlan, AnExposeAnUnpauseAndACaptureShowTheKeptScreenAndDrawNoCamera) {
    auto captured = std::make_shared<Bitmap>();
    const auto capture = [captured](int factor) {
        return [captured, factor] {
            Graphics::CaptureScreen(factor, [captured](const Bitmap& picture) { *captured = picture; });
        };
    };
    const struct {
        const char* name;
        std::function<void()> request;
        int captureFactor;  ///< 0 for none
    } requests[] = {
        {"an expose",
         [] {
             SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}};
             SDL_PushEvent(&event);
         },
         0},
        {"an un-pause",
         [this] {
             m_App.SetPaused(true);
             m_App.Play();
             m_App.SetPaused(false);
         },
         0},
        {"a capture at the screen's size", capture(1), 1},
        {"a capture at twice the size", capture(2), 2},
    };
    for (const auto& [name, request, captureFactor] : requests) {
        const Bitmap screen = m_App.Screenshot();
        m_App.Play(10);
        *captured = {};
        request();
        const Frame frame = PlayOne();
        EXPECT_TRUE(frame.shown) << name;
        EXPECT_FALSE(frame.camerasDrewAfresh) << name;
        for (int rest = 0; rest < 4; ++rest) EXPECT_FALSE(PlayOne().shown) << "a frame after " << name;
        EXPECT_EQ(captured->width, captureFactor * screen.width) << name;
        if (captureFactor == 1) EXPECT_EQ(captured->rgba, screen.rgba) << name;
    }
}

// The window below may have lost all of its picture, so whatever else the frame draws it is sent the whole screen.
TEST_F(FramePlan, AShowingAskedInAFrameThatDrawsPartOfTheInterfaceSendsTheWindowTheWholeScreen) {
    Image& box = AddBoxOnACanvas();
    const std::pair<const char*, std::function<void()>> showings[] = {
        {"an expose",
         [] {
             SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}};
             SDL_PushEvent(&event);
         }},
        {"an un-pause",
         [this] {
             m_App.SetPaused(true);
             m_App.Play();
             m_App.SetPaused(false);
         }},
    };
    for (const auto& [name, ask] : showings) {
        m_App.Play(10);
        // What a window shows once its picture is gone.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ask();
        box.m_Color = box.m_Color.Get() == Colors::kRed ? Colors::kWhite : Colors::kRed;
        EXPECT_TRUE(PlayOne().shown) << name;
        EXPECT_EQ(TestEngine::WindowPixels().rgba, Graphics::ReadScreen().rgba) << "the window after " << name;
    }
}

TEST_F(FramePlan, ACanvasThatACameraDrawsShowsItsChangeInTheNextFrame) {
    auto& canvas = CreateObject("Canvas").AddComponent<Canvas>();
    canvas.SetDrawingCamera(m_Camera.Get());
    auto& label = CreateObject("Label", canvas.Object()).AddComponent<Label>();
    label.Frame().Pin({}, {20, 20}, {280, 60});
    label.SetText("tetrahedron");
    m_App.Play(10);
    const Bitmap before = Graphics::ReadScreen();
    label.SetText("octahedron");
    const Frame frame = PlayOne();
    EXPECT_TRUE(frame.shown);
    EXPECT_TRUE(frame.camerasDrewAfresh) << "the canvas is part of the camera's picture";
    EXPECT_NE(Graphics::ReadScreen().rgba, before.rgba);
    for (int rest = 0; rest < 4; ++rest) EXPECT_FALSE(PlayOne().shown) << "a frame after the change";
    // What changes on the screen's canvases alone leaves the cameras' picture as it was.
    canvas.SetDrawingCamera(nullptr);
    m_App.Play(10);
    label.SetText("icosahedron");
    const Frame onScreen = PlayOne();
    EXPECT_TRUE(onScreen.shown);
    EXPECT_FALSE(onScreen.camerasDrewAfresh);
}

}  // namespace
