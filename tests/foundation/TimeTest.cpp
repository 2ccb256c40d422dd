/*
 * Steps a BareWorld through frames of chosen length to check the clamped frame times, then checks
 * the unique file stems and both stopwatches against exact text, counts and log messages.
 */
#include <gmock/gmock.h>

#include "foundation/time/StopWatch.h"
#include "foundation/time/TimeEx.h"
#include "foundation/time/UniversalDateTime.h"
#include "support/BareWorld.h"

namespace {

using namespace TarvanicStudios::Core::Formatting;
using namespace TarvanicStudios::Core::Utilities;
using namespace TarvanicStudios::Features::Profiling;
using namespace testing;

TEST(TimeEx, ASlowFrameCountsAsTheLimitAndTheFirstReaderFixesTheValue) {
    BareWorld world;
    TimeEx::LimitToFrameRate(20);
    // A frame of 0.2 s exceeds the limit of 1 / 20 = 0.05 s, so the limit is reported in its
    // place.
    world.Step(1, 0.2);
    EXPECT_FLOAT_EQ(TimeEx::UnscaledTimeDeltaClamped(), 0.05F);

    TimeEx::ScaleKilnTime(0.5F);
    world.Step(1, 0.02);
    // The order of these two reads matters: the scaled one comes first and fixes 0.02 * 0.5 = 0.01
    // for the frame, and the unscaled one then returns the same.
    EXPECT_FLOAT_EQ(TimeEx::TimeDeltaClamped(), 0.01F);
    EXPECT_FLOAT_EQ(TimeEx::UnscaledTimeDeltaClamped(), 0.01F);

    for (const int rate : {0, -1}) {
        TimeEx::LimitToFrameRate(rate);
        EXPECT_FLOAT_EQ(TimeEx::MaxFramerate(), 0.0333F);
    }
}

TEST(UniversalDateTime, FileStemsAreUniqueWithinATick) {
    const std::string stem = UniversalDateTime::GenerateUniqueFilename_DateGuid();
    EXPECT_THAT(stem, MatchesRegex("[0-9]{8}_[0-9]{6}_[0-9]{4}_[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    // The digit groups and their underscores take 8 + 1 + 6 + 1 + 4 + 1 = 21 characters, so this
    // compares the GUIDs alone.
    EXPECT_NE(stem.substr(21), UniversalDateTime::GenerateUniqueFilename_DateGuid().substr(21));
}

TEST(StopWatch, ReportsCheckpointsInOrderAndRefusesARepeatedTitle) {
    const BareWorld world;
    StopWatchTimer::AddTimestamp("Zeta");
    StopWatchTimer::AddTimestamp("Alpha");
    EXPECT_THROW(StopWatchTimer::AddTimestamp("Zeta"), std::invalid_argument);
    const std::string unstarted = " 0.000 s /     0 ms      Total: 0.000 s /     0 ms\n";
    // Titles are padded to 32 columns and keep the order of insertion, not of the alphabet; the
    // refused repeat adds no line.
    EXPECT_EQ(StopWatchTimer::GetTimingLog(), fmt::format("{0:<32}{2}{1:<32}{2}", "Zeta", "Alpha", unstarted));

    StopWatchTimer::Reset();
    EXPECT_EQ(StopWatchTimer::GetTimingLog(), "");
}

TEST(StopWatch, TheProfilerCountsSectionsAndReportsUnmatchedOnes) {
    const BareWorld world;
    StopWatchProfiler::NewFrame();
    for (const char* name : {"Outer", "Inner"}) StopWatchProfiler::BeginWatch(name);
    // Ends Inner, the section begun last. Outer stays open, and a call is counted only when its
    // section ends.
    StopWatchProfiler::EndWatch();
    EXPECT_EQ(StopWatchProfiler::FindPacket("Inner")->totalCalls, 1);
    EXPECT_EQ(StopWatchProfiler::FindPacket("Outer")->totalCalls, 0);

    // Outer is still open here, which logs the first message; the End after it finds nothing begun
    // and logs the second.
    StopWatchProfiler::NewFrame();
    StopWatchProfiler::EndWatch();
    EXPECT_THAT(world.Logged(),
                ElementsAre("StopWatchProfiler: A Begin has no matching End", "StopWatchProfiler: End has no Begin!"));
}

}  // namespace
