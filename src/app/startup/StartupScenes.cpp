/*
 * Builds the title scene, in which the loader waits and installs designs, and the plain scene
 * shown between two others while memory is freed. The title scene creates the services first, then
 * the loader, then the widgets, and finally hands the row of override buttons back to the loader.
 * The second scene creates no services and relies on the settings that already exist, since its
 * canvas is scaled by them.
 */
#include "app/startup/StartupScenes.h"

#include "app/Version.h"
#include "app/developer/DeveloperPanels.h"
#include "app/kit/Controls.h"
#include "app/startup/Loader.h"
#include "app/startup/Services.h"
#include "designfiles/store/SaveExampleTrophiesToGallery.h"
#include "engine/canvas/events/EventSystem.h"
#include "settings/CustomSettings.h"
#include "settings/shell/ApplicationUtilities.h"
#include "settings/shell/FreeMemoryScene.h"

namespace Orivale::App {
namespace {

using Tarvanic::Orivale::Loader;
using namespace TarvanicStudios::Features::ApplicationUtilities;

Widget Backdrop(std::string name) {
    // Returns the backdrop and not the canvas, so what callers add lies on top of the background.
    // Paint lets presses through it.
    return Box(ScreenCanvas(std::move(name), Theme::Order::kScreen), "Backdrop").Stretch().Paint(Theme::kBackground);
}

void BuildTitle(Widget screen) {
    constexpr float kEmblem = 120;
    // The height of 0 is a placeholder: the fitter takes the real one from the column.
    const Widget title = Box(screen, "Title").Pin({0.5F, 0.62F}, {0, 0}, {640, 0}).Column(4).FitHeight();
    // The column stretches its children to its full 640 units, so the disc sits inside a box that
    // takes the stretching and stays 120 wide itself. The box is 132 high and the disc hangs from
    // its top, which leaves 12 units below it.
    const Widget emblem = Box(Box(title, "Emblem").Height(kEmblem + Theme::kGap), "Disc")
                              .Pin({0.5F, 1}, {0, 0}, {kEmblem, kEmblem})
                              .Paint(Theme::kAccent, kEmblem / 2);
    Glyph(emblem, "emoji_events", 76, Theme::kBackground).Stretch(22);
    CenteredText(title, "<size=52>Orivale</size>", TextStyle::Title);
    CenteredText(title, "Sixteen shapes. One trophy. Yours.", TextStyle::Muted);

    CenteredText(screen, "version " + BuildIdentity().DisplayVersion, TextStyle::Caption)
        .Pin({0.5F, 0}, {0, Theme::kMargin}, {320, 20});
}

Widget BuildOverrideButtons(Widget screen, Loader& loader) {
    const Widget row = Box(screen, "OverrideButtons").Pin({0.5F, 0.16F}, {0, 0}, {0, 0}).Row().FitContent();
    // The handlers keep a reference to the loader, which must outlive the buttons.
    PushButton(row, "restore", "reset settings", ButtonStyle::Secondary, [&loader] { loader.ResetApplication(); });
    PushButton(row, "arrow_forward", "continue", ButtonStyle::Primary, [&loader] { loader.ContinueApplication(); });
    const auto debug = PushButton(row, "bug_report", "debug", ButtonStyle::Secondary);
    // Subscribed after the button is made, because the handler changes that button's own label.
    // The setting is read after the press has been counted, so the tenth press already shows the
    // new text.
    debug->Clicked.Subscribe([&loader, debug] {
        loader.SetDebugMode();
        if (TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings().EnableAppDebugMode) {
            LabelOf(debug).SetText("debug on");
        }
    });
    row.Object().SetActive(false);
    return row;
}

}  // namespace

void BuildLoaderScene() {
    // Comes first because the canvas scaler reads the settings.
    BuildServices();
    Kiln::SceneObject& events = Kiln::CreateObject("EventSystem");
    events.AddComponent<Kiln::StandardInputModule>();

    Kiln::SceneObject& object = Kiln::CreateObject("Loader");
    object.AddComponent<ApplicationStartUp>();
    auto& loader = object.AddComponent<Loader>();
    loader.m_Duration = 1.5F;
    loader.m_InteractDuration = 0.5F;
    loader.m_SaveExampleTrophiesToGallery = object.AddComponent<Tarvanic::Orivale::IO::SaveExampleTrophiesToGallery>();
    loader.m_SaveExampleTrophiesToGallery->ListShippedDesigns();

    const Widget screen = Backdrop("TitleScreen");
    BuildTitle(screen);
    // Must be set before the loader's first frame, which uses the row to hide it.
    loader.m_OverrideButtons = BuildOverrideButtons(screen, loader).Object();
    BuildDeveloperPanels();
}

void BuildFreeMemoryScene() {
    Kiln::SceneObject& object = Kiln::CreateObject("FreeMemory");
    object.AddComponent<ApplicationRemoveUnusedAssets>();
    object.AddComponent<FreeMemoryScene>();
    Backdrop("Interlude");
}

}  // namespace Orivale::App
