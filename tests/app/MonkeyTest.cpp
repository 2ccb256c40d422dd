/*
 * Drives the whole app with random input and checks at intervals that it unlocks, draws each atom
 * once and has saved only readable files; a second test travels between designer and gallery and
 * checks that memory and GL objects stay level. The seed and the number of actions or trips come
 * from environment variables, with short runs as the default. Because the monkey acts through real
 * input and rarely waits, actions often overlap with work that an earlier one started.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <gmock/gmock.h>

#include "designfiles/format/TrophyBinaryImporter.h"
#include "designfiles/gallery/GallerySceneController.h"
#include "editor/project/AppModeController.h"
#include "editor/project/TrophyProject.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/platform/Files.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlObject.h"
#include "foundation/text/Text.h"
#include "presentation/timelapse/TimeLapseManager.h"
#include "submission/wizard/TrophySubmissionProcess.h"
#include "support/DesignerApp.h"
#include "ui/popups/GenericCanvasPopup.h"
#include "ui/popups/PopupControllerBase.h"

namespace {

using namespace Tarvanic::Orivale;
using Kiln::Vector2;
using TarvanicStudios::Orivale::Behaviours::AppModeController;

// The usual value applies only if the variable is not set; text that is set but is not a number
// does not fall back to it.
int FromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? TarvanicStudios::Core::Text::Parse<int>(text).value() : usual;
}

bool IsInDesigner() {
    return Kiln::Scenes::Current() == "Designer";
}

// Reads a file in the order of its contents: preview, materials, then as many atom records as it
// announces. The bytes are declared before the reader and so outlive it. A failed assertion ends
// the check of this file only, and the caller goes on to the next.
void ExpectReadable(const std::filesystem::path& file) {
    SCOPED_TRACE(file);
    const std::vector<std::uint8_t> bytes = *Kiln::Files::Read(file);
    std::optional<IO::TrophyBinaryImporter> reader;
    ASSERT_EQ(IO::TrophyBinaryImporter::Open(reader, bytes, "saved"), IO::eImportErrors::Success);
    std::vector<std::uint8_t> thumbnail;
    std::string name, udid;
    ASSERT_EQ(reader->SynchronousImportTrophyPreview(thumbnail, name, udid), IO::eImportErrors::Success);
    reader->ReadMaterials();
    ASSERT_GT(reader->GetNumAtoms(), 0);
    for (int i = 0; i < reader->GetNumAtoms(); ++i) {
        IO::AtomRecord atom;
        ASSERT_EQ(reader->ReadAtomRecord(atom), IO::TrophyBinaryImporter::RecordKind::Atom);
    }
}

/// Uses the whole app at random and without patience, through its real input.
class Monkey : public DesignerApp {
public:
    Monkey(Kiln::Device device, unsigned seed) : DesignerApp(std::move(device), {640, 400}), m_Random(seed) {}

    // The roll from 0 to 99 falls through rising limits, so the gap between two limits is an
    // action's share in percent: 40 for controls, 35 for atoms, 8 for a tap anywhere. A roll of 92
    // passes the limit of 91 and turns the wheel. A new action has to take its share from a
    // neighbour.
    void Act() {
        // Set again before each action, so that it also holds after a relaunch or a reset of the
        // settings.
        Settings().ThumbnailSize = 32;  // it saves far more often than a person
        const int roll = Below(100);
        if (roll < 40) return TapQuickly(AnyControl());
        if (roll < 75) return TapQuickly(AnyAtom());
        if (roll < 83) return TapQuickly(Anywhere());
        if (roll < 91) return Drag(Anywhere(), Anywhere(), 2);
        // Gives whole steps from -3 to 3, zero included.
        if (roll < 93) return Wheel(Anywhere(), static_cast<float>(Below(7) - 3));
        if (roll < 95) return Pinch();
        if (roll < 96) return Resize({480 + Below(400), 320 + Below(200)});
        if (roll < 97) return Pause();
        if (roll < 98) return Type("é<b>x");
        if (roll < 99) return Step();
        // Reached by one roll in a hundred, of which one in ten relaunches. A requested quit makes
        // the relaunch certain, and the rest wait.
        if (Below(10) == 0 || Kiln::Application::IsQuitRequested()) return Relaunch();
        Wait(Below(5) == 0 ? 31 : 2);  // the longer wait brings an auto-save
    }

    void ExpectSound() {
        // Dismisses on each poll and not just once, since closing one popup can bring up another.
        // The comma makes the lock alone decide the result.
        ASSERT_TRUE(WaitUntil([] { return DismissEverything(), !Settings().AppInteractionIsLocked; }, 60))
            << "locked in " << Kiln::Scenes::Current();
        // The time lapse hides the atoms that are yet to come.
        if (IsInDesigner() && !Find<TimeLapse::TimeLapseManager>().IsActiveAndEnabled()) ExpectEveryAtomDrawnOnce();
        // No folder means that nothing has been saved yet, so there is nothing to read.
        if (!Kiln::Files::IsFolder(DataFolder() / "MyTrophies")) return;
        for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "MyTrophies")) ExpectReadable(file);
    }

private:
    // The limit must be above zero, which is why callers test for empty lists first. The
    // generator's sequence is fixed by the C++ standard, and the plain remainder keeps the picks
    // the same with each standard library.
    int Below(std::size_t limit) { return static_cast<int>(m_Random() % limit); }
    // Picks in thousandths of the screen, so it follows a resize: 500 on a width of 640 gives 320.
    Vector2 Anywhere() { return Vector2(Below(1000), Below(1000)) * Kiln::Screen::Size() / 1000.f; }

    // Leaves out controls whose centre lies off the screen, as a tap there could not reach them,
    // and falls back to any point if none remain.
    Vector2 AnyControl() {
        auto controls = Kiln::FindComponents<Kiln::Selectable>();
        const Kiln::Rect screen = Kiln::Rect::FromMinMax({}, Kiln::Screen::Size());
        std::erase_if(controls,
                      [&](const auto* control) { return !screen.Contains(control->Frame().ScreenRect().Center()); });
        return controls.empty() ? Anywhere() : controls[Below(controls.size())]->Frame().ScreenRect().Center();
    }

    // Aims at a point half a unit along the atom's own z axis. Another atom or a control may lie
    // in front of it, so the tap does not always hit the atom chosen.
    Vector2 AnyAtom() {
        if (!IsInDesigner() || Atoms().empty()) return Anywhere();
        return Kiln::Camera::Main()->WorldToScreen(
            Atoms()[Below(Atoms().size())]->Transform().TransformPoint({0, 0, 0.5f}));
    }

    /// Often without waiting for what it started.
    void TapQuickly(Vector2 position) {
        Press(position);
        // A frame passes between press and release, so the app sees the two in separate frames;
        // after that come 1 to 14 more.
        Skip();
        Release(position);
        Skip(1 + Below(14));
    }

    // The first finger stays where it landed while the second moves between two random points, so
    // the fingers may close in or spread.
    void Pinch() {
        const Vector2 first = Anywhere(), second = Anywhere();
        Press(first, 0);
        Press(Anywhere(), 1);
        Skip();
        Move(second, 1);
        Skip();
        Release(first, 0);
        Release(second, 1);
        Skip();
    }

    void Pause() {
        SetPaused(true);
        SetPaused(false);
    }

    void Relaunch() {
        Restart();
        Launch();
        // Either scene is right, depending on what was open when the app went down.
        ASSERT_TRUE(WaitUntil([] { return IsInDesigner() || Kiln::Scenes::Current().starts_with("Gallery"); }));
    }

    static void DismissEverything() {
        for (auto* popup : Kiln::FindComponents<UI::PopupControllerBase>()) popup->ClosePopup();
        for (auto* sheet : Kiln::FindComponents<UI::GenericCanvasPopup>()) sheet->ClosePanel();
        for (auto* wizard : Kiln::FindComponents<::Orivale::Submission::TrophySubmissionProcess>())
            wizard->CloseSubmission();
    }

    std::mt19937 m_Random;
};

// The parameter is a function that makes the device, so each test builds its own when it runs.
class MonkeyOn : public testing::TestWithParam<Kiln::Device (*)()> {};

// For a longer run, set ORIVALE_MONKEY_ACTIONS and ORIVALE_MONKEY_SEED.
TEST_P(MonkeyOn, NothingBreaksStaysLockedOrIsSavedUnreadable) {
    Monkey monkey(GetParam()(), FromEnvironment("ORIVALE_MONKEY_SEED", 1));
    monkey.BuildBranchingDesign(35);
    const int actions = FromEnvironment("ORIVALE_MONKEY_ACTIONS", 300);
    for (int action = 1; action <= actions; ++action) {
        SCOPED_TRACE(action);
        monkey.Act();
        // With the default of 300 actions this checks six times.
        if (action % 50 == 0) monkey.ExpectSound();
        // Stops at the first failure, so the trace names the action that led to it and no later
        // failures bury it.
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, MonkeyOn,
                         testing::Values(Kiln::Device::Desktop, Kiln::Device::Phone, Kiln::Device::Tablet));

// For the full fifty, set ORIVALE_ROUND_TRIPS.
TEST(RoundTrips, LeaveMemoryAndGlObjectsFlat) {
    DesignerApp app(Kiln::Device::Desktop(), {480, 320});
    app.Settings().ThumbnailSize = 32;
    app.BuildBranchingDesign(200);
    // Adds heap and mapped bytes, so a block that moves from one kind to the other does not look
    // like growth.
    const auto allocated = [] { return Kiln::Memory::Measure().heapUsed + Kiln::Memory::Measure().mapped; };
    const auto unlockedIn = [&](std::string_view scene) {
        return app.WaitUntil(
            [&] { return Kiln::Scenes::Current().starts_with(scene) && !app.Settings().AppInteractionIsLocked; });
    };
    // One round trip: studio, gallery, and back into the saved design. Failed assertions leave
    // only this lambda. The waits at the end let loading finish before memory is read.
    const auto travel = [&] {
        app.Find<AppModeController>().SetUpForPhotoStudio();
        app.Step();
        app.Find<TrophyProject>().CloseDesigner();
        ASSERT_TRUE(unlockedIn("Gallery"));
        app.Wait(2);
        app.Step();
        // Takes the first file in the folder; the atom count checked at the end tells whether it
        // was the right design.
        const auto file = std::filesystem::directory_iterator(app.DataFolder() / "MyTrophies")->path();
        app.Find<Gallery::GallerySceneController>().LoadTrophyDesign("MyTrophies", file.stem(), ".obz");
        ASSERT_TRUE(unlockedIn("Designer"));
        app.WaitForDesign();
        app.WaitForCamera();
        app.Screenshot();  // waits for the driver
        // Empties the pool, so textures kept for reuse do not count as memory or live objects.
        Kiln::RenderTexture::TrimPool(0);
        ASSERT_EQ(app.Design().GetNumberOfAtoms(), 200);
    };

    // The driver holds on to a few megabytes now and then, so each reading is the least of three trips.
    const auto settledBytes = [&] {
        std::array<std::int64_t, 3> readings{};
        for (std::int64_t& bytes : readings) {
            travel();
            bytes = allocated();
        }
        return std::ranges::min(readings);
    };

    // A trip that is not measured, so that what is loaded once and kept is already there for the
    // first reading.
    travel();
    const std::int64_t before = settledBytes();
    const int glObjects = Kiln::GlObject::LiveCount();
    // No extra trips by default, which makes seven in all: one to warm up and three for each of
    // the two readings.
    for (int trip = FromEnvironment("ORIVALE_ROUND_TRIPS", 0); trip > 0; --trip) travel();
    const std::int64_t grown = settledBytes() - before;
    RecordProperty("grown_bytes", std::to_string(grown));
    EXPECT_EQ(Kiln::GlObject::LiveCount(), glObjects);
    // The limit is 10 MiB, or 10,485,760 bytes.
    EXPECT_LT(grown, 10 << 20);  // its pools level off some 6 MiB above the first reading
}

}  // namespace
