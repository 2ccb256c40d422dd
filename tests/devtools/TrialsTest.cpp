/*
 * Places the trial components in small scenes or in the designer and checks what they do to their
 * objects. Some act by themselves as time passes or keys are pressed, others when a test calls
 * their methods. Handles filled inside BuildScene are used after it returns, to reach the objects
 * made there.
 */
#include <gmock/gmock.h>

#include "devtools/debug/CanvasTrials.h"
#include "devtools/debug/PlatonicTrials.h"
#include "devtools/debug/SceneTrials.h"
#include "devtools/debug/UnitTestObjectToSettings.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "support/DesignerApp.h"
#include "support/Near.h"

namespace {

using namespace Kiln;

TEST(Trials, SceneComponentsPlaceAndTurnTheirObjects) {
    TestApp app;
    Ref<RandomCubes> cubes;
    Ref<Transform> spinner;
    Ref<NewUIButtonSelectTest> keys;
    app.BuildScene([&] {
        cubes = CreateObject("Cubes").AddComponent<RandomCubes>();
        cubes->Transform().SetPosition({100, 0, 0});
        cubes->m_CubeBlueprint = [](Transform* parent) -> SceneObject& { return CreateObject("Cube", parent); };
        cubes->m_Materials = {nullptr};
        spinner = CreateObject("Spinner").AddComponent<RotateObject>().Transform();
        keys = CreateObject("Keys").AddComponent<NewUIButtonSelectTest>();
        for (int i = 0; i < 2; ++i) keys->m_Selectables.emplace_back(CreateObject("Button").AddComponent<Button>());
    });
    app.Wait(2);
    // Two seconds give 30 degrees, thus 15 per second.
    EXPECT_NEAR(spinner->EulerAngles().y, 30, 1);
    ASSERT_EQ(cubes->Transform().ChildCount(), 10);
    for (const Transform* cube : cubes->Transform().Children()) {
        // Dividing by the scales turns the ellipsoid of allowed positions into a unit sphere, so
        // the length may reach 1, plus a little for rounding. Local positions leave out the
        // parent's offset of 100.
        EXPECT_LE(glm::length(cube->LocalPosition() / cubes->m_Scales), 1.001F);
    }
    for (const Key key : {Key::Digit2, Key::Digit4}) app.PressKey(key);
    // Digit2 selects the second button, index 1. Digit4 has no counterpart among the two buttons
    // and leaves the selection as it was.
    EXPECT_EQ(EventSystem::Selected(), keys->m_Selectables[1].Get());

    auto& fix = spinner->Object().AddComponent<PlatonicMatrixFixTest>();
    fix.m_UseScalingFix = true;
    fix.SetTransformToHexahedron();
    EXPECT_THAT(spinner->Position(), Near({0, 0, 0.8545F}));
}

TEST(Trials, TheSettingsTrialRoundTripsItsOwnRecordAndReportsTheMissingField) {
    TestApp app;
    app.BuildScene([] { CreateObject("Trial").AddComponent<UnitTestObjectToSettings>(); });
    auto& trial = *FindComponent<UnitTestObjectToSettings>();
    trial.Test_ReadObjectValues();
    trial.TestExportToPrefStore();
    // Altered after the export, so the 32 can only come back out of the store.
    trial.m_CustomSettingsAssetTest.MaxPrimitivesPerContainer = 1;
    trial.TestLoadFromPrefStore();
    EXPECT_EQ(trial.m_CustomSettingsAssetTest.MaxPrimitivesPerContainer, 32);
    EXPECT_EQ(app.CountLogged("DefaultAtomScalar"), 1);
}

TEST(Trials, TheHighlightTrialPlacesSixShapes) {
    DesignerApp app;
    auto& trial = Camera::Main()->Object().AddComponent<PrimitiveHighlightTest>();
    trial._componentAtomManager = DesignerApp::Design();
    trial.m_HighlightMat = std::make_shared<Material>(Shader::Load("lines"));
    // Both fields are filled before this step, after which the shapes are in the design.
    app.Step();
    EXPECT_EQ(DesignerApp::Atoms().size(), 6U);
}

}  // namespace
