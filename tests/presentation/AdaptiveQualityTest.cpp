#include <gtest/gtest.h>

#include "presentation/quality/ProfilerControllerHBAO.h"
#include "presentation/quality/ProfilerControllerPhotostudio.h"
#include "presentation/quality/ProfilerControllerPhotostudioEffects.h"
#include "settings/CustomSettings.h"
#include "support/BareWorld.h"

namespace {

using namespace Orivale3D::DesignStudio::IFX;
using namespace TarvanicStudios::Features::ApplicationSettings;

constexpr double kSlowFrame = 0.1;

TEST(AdaptiveQuality, TheOcclusionsRefreshFollowsTheFrameTimeOnceTheSceneIsUnlocked) {
    using enum IFXRefreshMode;
    for (const auto& [frameTime, mode] : {std::pair{0.035, Always}, {0.05, Dynamic}, {0.09, Never}}) {
        BareWorld world;
        CustomSettings::LockdownAppInteraction(true);
        Kiln::CreateObject("Profiler").AddComponent<ProfilerControllerHBAO>();
        world.Step(20, 0.001);
        EXPECT_EQ(CustomSettings::Settings().CapIFXHBAORefreshMode, Never);

        CustomSettings::LockdownAppInteraction(false);
        world.Step(4, 1);
        EXPECT_EQ(CustomSettings::Settings().CapIFXHBAORefreshMode, Always);
        world.Step(6, frameTime);
        EXPECT_EQ(CustomSettings::Settings().CapIFXHBAORefreshMode, mode);
    }
}

TEST(AdaptiveQuality, TheStudioKeepsItsEffectsUntilTheFourthSlowSample) {
    BareWorld world;
    auto& profiler = Kiln::CreateObject("Profiler").AddComponent<ProfilerControllerPhotostudio>();
    auto& settings = CustomSettings::Settings();
    world.Step(20, kSlowFrame);
    for (int call = 0; call < 4; ++call) profiler.ProfilePhotostudioWhilstStatic();  // the first is skipped
    EXPECT_EQ(settings.CapInteractionQuality, eInteractionQuality::High);

    settings.User_InteractionQuality = eInteractionQuality::High;
    profiler.ProfilePhotostudioWhilstStatic();
    EXPECT_EQ(settings.CapInteractionQuality, eInteractionQuality::High);

    settings.User_InteractionQuality = eInteractionQuality::Auto;
    profiler.ProfilePhotostudioWhilstStatic();
    EXPECT_EQ(settings.CapInteractionQuality, eInteractionQuality::Off);
}

TEST(AdaptiveQuality, TheOtherStudioProfilerJudgesEachMovementAfresh) {
    BareWorld world;
    auto& profiler = Kiln::CreateObject("Profiler").AddComponent<ProfilerControllerPhotostudioEffects>();
    for (const auto& [frameTime, quality] :
         {std::pair{kSlowFrame, eInteractionQuality::Off}, {0.02, eInteractionQuality::High}}) {
        world.Step(20, frameTime);
        profiler.ViewpointIsStatic();
        for (int call = 0; call < 5; ++call) profiler.ViewPointChanging();
        EXPECT_EQ(CustomSettings::Settings().CapInteractionQuality, eInteractionQuality::High);
        profiler.ViewPointChanging();
        EXPECT_EQ(CustomSettings::Settings().CapInteractionQuality, quality);
    }
}

}  // namespace
