#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Redraw.h"
#include "presentation/quality/ProfilerControllerHBAO.h"
#include "presentation/quality/ProfilerControllerPhotostudio.h"
#include "presentation/quality/ProfilerControllerPhotostudioEffects.h"
#include "settings/CustomSettings.h"
#include "support/BareWorld.h"

namespace {

using namespace Orivale3D::DesignStudio::IFX;
using namespace TarvanicStudios::Features::ApplicationSettings;

constexpr double kSlowFrame = 0.1;
constexpr double kFastFrame = 0.02;

/// The interaction quality that the studio's profiler sets from these rests of its view, each a list of the frames
/// drawn in it: the first frame of each rest is drawn too, and slow, but not sampled.
eInteractionQuality StudioVerdict(const std::vector<std::vector<double>>& rests) {
    BareWorld world;
    auto& profiler = Kiln::CreateObject("Profiler").AddComponent<ProfilerControllerPhotostudio>();
    world.Step();
    for (const std::vector<double>& rest : rests) {
        profiler.Reset();
        world.Step(1, kSlowFrame);
        profiler.ProfilePhotostudioWhilstStatic();
        for (const double frame : rest) {
            world.Step(1, frame);
            profiler.ProfilePhotostudioWhilstStatic();
        }
    }
    return CustomSettings::Settings().CapInteractionQuality;
}

std::vector<double> Frames(int count, double seconds) {
    return std::vector<double>(count, seconds);
}

std::vector<double> operator+(std::vector<double> first, const std::vector<double>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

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

TEST(AdaptiveQuality, TheStudiosVerdictCountsTheFastSamplesOfTheLastTen) {
    using enum eInteractionQuality;
    const auto slow = [](int count) { return Frames(count, kSlowFrame); };
    const auto fast = [](int count) { return Frames(count, kFastFrame); };
    const struct {
        const char* name;
        std::vector<std::vector<double>> rests;
        eInteractionQuality verdict;
    } cases[] = {
        {"three slow samples, with the empty slots fast", {slow(3)}, High},
        {"the fourth slow sample", {slow(4)}, Off},
        {"seven fast of ten", {slow(3) + fast(7)}, High},
        {"six fast of ten", {slow(4) + fast(6)}, Off},
        {"seven fast samples over ten slow ones", {slow(10) + fast(7)}, High},
        {"six fast samples over ten slow ones", {slow(10) + fast(6)}, Off},
        {"a rest's first frame, which is not a sample", {slow(3), {}}, High},
        {"samples of two rests together", {slow(2), slow(2)}, Off},
        {"a fast rest after a slow one", {slow(10), fast(7)}, High},
    };
    for (const auto& [name, rests, verdict] : cases) EXPECT_EQ(StudioVerdict(rests), verdict) << name;
}

// A rest of the studio's view played as the frame loop plays it: a frame is drawn only if the profiler asked for it,
// taking the next of these times, and one that shows nothing follows each drawn one. The rest is cut short when the
// profiler asks for a frame beyond them. Returns the frames drawn.
std::size_t FramesDrawnForSamples(BareWorld& world, ProfilerControllerPhotostudio& profiler,
                                  const std::vector<double>& frames) {
    profiler.Reset();
    std::size_t drawn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const uint64_t asked = Kiln::Redraw::Requested().scene;
        profiler.ProfilePhotostudioWhilstStatic();
        if (Kiln::Redraw::Requested().scene == asked) {
            world.StepUnshown();
        } else if (drawn < frames.size()) {
            world.Step(1, frames[drawn++]);
        } else {
            break;
        }
    }
    return drawn;
}

TEST(AdaptiveQuality, TheStudioIsDrawnForSamplesOnlyWhileTheyCanStillTurnTheVerdictOfTheRest) {
    using enum eInteractionQuality;
    const struct {
        const char* name;
        double frame;
        eInteractionQuality verdict;
        int drawn;  ///< In each of three rests: the first frame, and the samples
    } cases[] = {
        // From the fourth slow sample on, the entries still due to be replaced are all fast already or all slow.
        {"a slow device", kSlowFrame, Off, 1 + 4},
        // After seven fast samples, three slow ones would leave seven fast.
        {"a fast device", kFastFrame, High, 1 + 7},
    };
    for (const auto& [name, frame, verdict, drawn] : cases) {
        BareWorld world;
        auto& profiler = Kiln::CreateObject("Profiler").AddComponent<ProfilerControllerPhotostudio>();
        world.StepUnshown();
        for (int rest = 0; rest < 3; ++rest) {
            EXPECT_EQ(FramesDrawnForSamples(world, profiler, Frames(60, frame)), drawn) << name << ", rest " << rest;
            EXPECT_EQ(CustomSettings::Settings().CapInteractionQuality, verdict) << name;
        }
        CustomSettings::Settings().User_InteractionQuality = High;
        EXPECT_EQ(FramesDrawnForSamples(world, profiler, Frames(60, frame)), 0) << name << " with the quality chosen";
    }
}

// Once the studio stops drawing a rest for samples, no frame still due could turn that rest's verdict, however soon the
// rest ends. A frame not drawn is no sample, though, so the ring keeps older samples in its place, and a later rest may
// end otherwise than if every frame at rest were sampled.
TEST(AdaptiveQuality, ARestCutShortEndsOnTheVerdictOfEachOfItsFramesButLeavesOlderSamplesForTheNext) {
    using Rests = std::vector<std::vector<double>>;
    // The verdict after these rests, played as the loop plays them, and the samples that each rest drew.
    const auto play = [](const Rests& rests) {
        BareWorld world;
        auto& profiler = Kiln::CreateObject("Profiler").AddComponent<ProfilerControllerPhotostudio>();
        world.StepUnshown();
        Rests drawn;
        for (const std::vector<double>& rest : rests) {
            const std::size_t frames = FramesDrawnForSamples(world, profiler, std::vector{kSlowFrame} + rest);
            drawn.emplace_back(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(frames > 0 ? frames - 1 : 0));
        }
        return std::pair{CustomSettings::Settings().CapInteractionQuality, drawn};
    };
    // Every rest of up to ten frames after each of up to three, every three rests of up to four frames, and two rests
    // of up to ten frames of one kind each.
    const auto restsOfUpTo = [](int frames) {
        std::vector<std::vector<double>> rests;
        for (int length = 0; length <= frames; ++length) {
            for (int kinds = 0; kinds < 1 << length; ++kinds) {
                std::vector<double>& rest = rests.emplace_back();
                for (int frame = 0; frame < length; ++frame)
                    rest.push_back((kinds >> frame & 1) ? kSlowFrame : kFastFrame);
            }
        }
        return rests;
    };
    std::vector<Rests> sequences;
    for (const auto& first : restsOfUpTo(3)) {
        for (const auto& second : restsOfUpTo(10)) sequences.push_back({first, second});
    }
    const auto shortRests = restsOfUpTo(4);
    for (const auto& first : shortRests) {
        for (const auto& second : shortRests) {
            for (const auto& third : shortRests) sequences.push_back({first, second, third});
        }
    }
    for (int slow = 0; slow <= 10; ++slow) {
        for (int fast = 0; fast <= 10; ++fast) {
            sequences.push_back({Frames(slow, kSlowFrame), Frames(fast, kFastFrame)});
            sequences.push_back({Frames(fast, kFastFrame), Frames(slow, kSlowFrame)});
        }
    }
    int differ = 0;
    for (const Rests& rests : sequences) {
        const auto [verdict, drawn] = play(rests);
        Rests everyFrame(drawn.begin(), drawn.end() - 1);
        everyFrame.push_back(rests.back());
        differ += verdict != StudioVerdict(everyFrame) ? 1 : 0;
    }
    EXPECT_EQ(differ, 0) << "of " << sequences.size() << " sequences of rests end on another verdict than sampling "
                         << "every frame of the last rest over the samples drawn before it";

    constexpr double S = kSlowFrame;
    constexpr double F = kFastFrame;
    const Rests cutShort = {{S, S, F, F, S, F, S, F, F}, {}, {F, F}};
    EXPECT_EQ(play(cutShort).first, eInteractionQuality::Off) << "with F and F of the first rest left undrawn";
    EXPECT_EQ(StudioVerdict(cutShort), eInteractionQuality::High) << "sampling every frame";
}

TEST(AdaptiveQuality, TheOcclusionsProfilerStopsOnceTheFramesStillDueCannotTurnItsMode) {
    using enum IFXRefreshMode;
    const struct {
        std::vector<double> frames;
        IFXRefreshMode mode;
        int timed;
    } cases[] = {
        {Frames(5, 0.035), Always, 5},
        {Frames(5, 0.05), Dynamic, 5},
        {Frames(5, 0.09), Never, 5},
        {Frames(4, 0.02) + Frames(1, 0.1), Always, 5},
        {Frames(4, 0.08) + Frames(1, 0.03), Dynamic, 5},
        {Frames(2, 0.03) + Frames(1, 0.4), Never, 3},
        {Frames(1, 0.5), Never, 1},
    };
    for (const auto& [frames, mode, timed] : cases) {
        BareWorld world;
        Kiln::CreateObject("Profiler").AddComponent<ProfilerControllerHBAO>();
        world.Step(4, 1);  // until it times frames
        ASSERT_EQ(CustomSettings::Settings().CapIFXHBAORefreshMode, Always);
        // Frames of a second after them would turn any mean that timed one of them.
        int asked = 0;
        for (const double frame : frames + Frames(5, 1)) {
            const uint64_t requests = Kiln::Redraw::Requested().scene;
            world.Step(1, frame);
            asked += Kiln::Redraw::Requested().scene != requests ? 1 : 0;
        }
        EXPECT_EQ(CustomSettings::Settings().CapIFXHBAORefreshMode, mode) << frames.size() << " frames";
        EXPECT_EQ(asked + 1, timed) << "frames asked for, one after each timed frame but the last";
    }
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
