#pragma once

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "editor/project/TrophyProject.h"
#include "engine/platform/Files.h"
#include "submission/competition/CompetitionInfo.h"
#include "support/AwaitServer.h"
#include "support/DesignerApp.h"
#include "support/OnScreen.h"
#include "support/StandInServer.h"

// The scenes that several benchmarks measure.

inline constexpr int kShapes = 4096;

/// A designer of 4,096 shapes whole in a 1280 by 720 view, at rest and saved, so that no save falls into what is timed.
/// A configuration, if given, is the app's from its start.
struct DesignAtRest : DesignerApp {
    explicit DesignAtRest(int shapes = kShapes, const std::string& configuration = "")
        : DesignerApp(Kiln::Device::Desktop(), {1280, 720}) {
        if (!configuration.empty()) {
            if (!Kiln::Files::WriteText(DataFolder() / "config.json", configuration)) std::abort();
            Restart();
            OpenDesigner();
        }
        Wait(5);  // until the profiler has chosen an occlusion mode, which is then overruled
        Settings().CapIFXHBAORefreshMode = Orivale3D::DesignStudio::IFX::IFXRefreshMode::Never;
        BuildBranchingDesign(shapes);
        Orbit().DynamicFocusViewPointOblique();
        WaitForCamera();
        if (!Find<Tarvanic::Orivale::TrophyProject>().SaveTrophy("at rest", false)) std::abort();
        Play(30);
    }
};

/// A click of the left button into the window's queue, as the window would get it, at a point from the bottom left of a
/// screen of that height. Any thread may push it.
inline void PushClick(Kiln::Vector2 point, int screenHeight = 720) {
    SDL_Event event{};
    event.button = {.type = SDL_MOUSEBUTTONDOWN,
                    .button = SDL_BUTTON_LEFT,
                    .state = SDL_PRESSED,
                    .clicks = 1,
                    .x = static_cast<int>(point.x),
                    .y = screenHeight - static_cast<int>(point.y)};
    SDL_PushEvent(&event);
    event.button.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

/// Tapping as a user would, and waiting for the fades.
inline void TapAndWait(TestApp& app, const std::string& name) {
    app.Tap(OnScreen::CentreOf(name));
    app.Wait(1);
}

/// The submission wizard over a design, with the competition open on a stand-in server, at its first text field.
struct WizardAtAField {
    explicit WizardAtAField(int shapes, std::string typed = "Zoë") {
        if (!Kiln::Files::WriteText(app.DataFolder() / "config.json", server.Configuration())) std::abort();
        app.Restart();
        app.OpenDesigner();
        app.Settings().CapSubmissionSnapshotDimension = 128;
        app.Settings().CapIFXHBAORefreshMode = Orivale3D::DesignStudio::IFX::IFXRefreshMode::Never;
        app.BuildBranchingDesign(shapes);
        app.Orbit().DynamicFocusViewPointOblique();
        app.WaitForCamera();
        if (!AwaitServer(app, [] { return Status().m_CompetitionActive; })) std::abort();
        TapAndWait(app, "ok");
        TapAndWait(app, "submit");
        TapAndWait(app, "next");
        app.Wheel(OnScreen::CentreOf("Rules Text"), -100);
        app.Wait(1);
        TapAndWait(app, "agree");
        TapAndWait(app, "next");
        TapAndWait(app, "next");
        TapAndWait(app, "First name");
        app.Type(std::move(typed));
    }

    static Tarvanic::Orivale::Network::CompetitionInfo& Status() {
        return *Tarvanic::Orivale::Network::CompetitionInfo::Instance();
    }

    StandInServer server;
    DesignerApp app{Kiln::Device::Desktop(), {1280, 720}};
};
