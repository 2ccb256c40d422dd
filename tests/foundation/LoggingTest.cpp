/*
 * Checks the in-game log capture and the helpers that write through or around the engine log.
 * CustomLogging listens to the engine's log and keeps its lines as nodes with a type, a timestamp
 * and a coloured message. The tests compare those nodes with what the BareWorld recorded, which
 * shows whether a line took one path or both. The remaining tests cover the buffered log builder
 * and the debug box.
 */
#include <gmock/gmock.h>

#include "engine/render/pipeline/RenderLists.h"
#include "foundation/logging/CustomLogging.h"
#include "foundation/logging/DebugBounds.h"
#include "foundation/logging/DebugXtra.h"
#include "foundation/logging/StringBuilderDebugLog.h"
#include "support/BareWorld.h"

namespace {

using namespace TarvanicStudios::Features::Debugging;
using namespace testing;
using TarvanicStudios::Core::StringBuilderDebugLog;

// Every bit set. Kinds are single flags, so this filter lets all of them through.
constexpr int kEveryKind = ~0;

struct LogCapture : Test {
    // Needs at least one captured line: with none, the index would be -1, for which FetchMessage
    // returns null.
    const CustomLogging::LogNode& Newest() { return *capture.FetchMessage(kEveryKind, capture.GetLogNodeCount() - 1); }

    // Declared first, since the capture component is created inside this world.
    BareWorld world;
    CustomLogging& capture = Kiln::CreateObject("Logging").AddComponent<CustomLogging>();
};

TEST_F(LogCapture, TaggedLinesAreCutAndColouredAndOthersKeptWhole) {
    Kiln::Log::Info("[103015_F000120][INFO] Loaded</b> tail");
    EXPECT_EQ(Newest().timestamp, "<color=#36FF36>103015_F000120</color>");
    // The time and the tag are cut away, and the message ends at "</b>".
    EXPECT_EQ(Newest().message, "<color=#36FF36>Loaded</color>");

    Kiln::Log::Info("a</b>[IO] [FLOW");
    EXPECT_EQ(Newest().type, CustomLogging::LogFlow);
    // Without the leading time and tag the line isn't cut, not even at "</b>"; the text still
    // makes it a flow message.
    EXPECT_EQ(Newest().message, "<color=#00FFFF>a</b>[IO] [FLOW</color>");

    Kiln::Log::Warning("[1][INFO] still a warning");
    // The level of the call wins over an [INFO] tag in the text.
    EXPECT_EQ(Newest().type, CustomLogging::Warning);
    // The capture supplies its own timestamp here, with frame 0 because the world hasn't stepped.
    EXPECT_THAT(Newest().timestamp, MatchesRegex("<color=#FFFF00>[0-9]{6}_F000000</color>"));
    // The flags act as a filter, which leaves out the flow line and the warning.
    EXPECT_EQ(capture.FetchMessages(CustomLogging::LogInfo | CustomLogging::Error), "<color=#36FF36>Loaded</color>\n");
}

TEST_F(LogCapture, KeepsOnlyTheNewestAndNeverCapturesItsOwnDump) {
    for (int line = 0; line <= 100; ++line) Kiln::Log::Info("{}", line);
    // Of the 101 lines, 0 to 100, the oldest is gone, so 100 are kept by default.
    EXPECT_THAT(capture.FetchMessage(kEveryKind, 0)->message, HasSubstr(">1<"));
    capture.ChangeMaxMessages(2);
    capture.DumpLog();
    // Had the dump been captured, its lines would have pushed out 99.
    EXPECT_THAT(capture.FetchMessage(kEveryKind, 0)->message, HasSubstr(">99<"));
    EXPECT_THAT(world.Logged().back(), StartsWith("Log  :  <color"));

    EXPECT_FALSE(capture.FetchMessage(kEveryKind, -1) || capture.FetchMessage(kEveryKind, 2));
    // A limit below zero keeps nothing, so the next line isn't stored either.
    capture.ChangeMaxMessages(-5);
    Kiln::Log::Info("gone");
    EXPECT_EQ(capture.GetLogNodeCount(), 0);
}

TEST_F(LogCapture, ActionsBypassTheEngineLogAndADuplicateGoes) {
    const Kiln::Ref duplicate = &Kiln::CreateObject("Again").AddComponent<CustomLogging>();
    world.Step();
    EXPECT_FALSE(duplicate);

    DebugXtra::LogIOFormat("read {} bytes", 3);
    DebugXtra::LogActionFormat("tapped {}", "undo");
    // The action was logged last, yet the engine's newest line is still the IO one. The step above
    // accounts for frame 1.
    EXPECT_THAT(world.Logged().back(), MatchesRegex(R"(\[[0-9]{6}_F000001\]\[IO\] read 3 bytes)"));
    EXPECT_EQ(Newest().message, "<color=#FF00FF>tapped undo</color>");
}

TEST(StringBuilderDebugLog, SplitsLongOutputWithoutLosingALine) {
    const BareWorld world;
    StringBuilderDebugLog::ValidateOutput();
    // 8192 x 6 - 1 = 49151 characters can't fit in three messages of 14000, so four is the fewest
    // possible.
    EXPECT_THAT(world.Logged(), AllOf(SizeIs(4), Each(SizeIs(Le(14000U)))));
    std::size_t characters = 0;
    for (const std::string& message : world.Logged()) characters += message.size();
    EXPECT_EQ(characters, 8192U * 6 - 1);
}

TEST(StringBuilderDebugLog, IndentsAndLogsNothingAfterAFinalBreak) {
    const BareWorld world;
    StringBuilderDebugLog log{true};
    log.IndentIncrement(2);
    log.AppendLine("in");
    // Going back five levels from two stops at none, so "out" starts at the margin. The two levels
    // before it gave eight spaces.
    log.IndentDecrement(5);
    log.AppendFormat("{}", "out");
    log.InsertHardBreak();
    log.LogToConsole(true, true);
    // Just one message: nothing follows the hard break, so no empty one is logged.
    EXPECT_THAT(world.Logged(), ElementsAre("        in\nout\n"));
    EXPECT_TRUE(Kiln::Log::IsTraceEnabled(Kiln::LogLevel::Info));
}

TEST(DebugBounds, ABoxIsItsTwelveEdgesInWorldSpace) {
    const BareWorld world;
    Kiln::Transform& scaled = Kiln::CreateObject("Scaled").Transform();
    scaled.SetLocalScale(Kiln::Vector3{2});
    DebugBounds::DrawBoundingBox({{0, 0, 0}, {1, 1, 1}}, Kiln::Colors::kRed, 1, true, &scaled);
    const auto& lines = Kiln::RenderLists::Get().m_DebugLines;
    EXPECT_EQ(lines.size(), 12U);
    // Each edge is 1 long in the box's own space and 2 after the transform's scale.
    for (const auto& line : lines) EXPECT_FLOAT_EQ(glm::distance(line.from, line.to), 2);
}

}  // namespace
