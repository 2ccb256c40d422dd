#include <gmock/gmock.h>

#include "engine/core/Redraw.h"
#include "support/DesignerApp.h"

namespace {

using namespace testing;

/// Frames that the program would draw over this many frames.
int DrawnOver(TestApp& app, int frames) {
    const uint64_t before = Kiln::Redraw::DrawnFrameCount();
    app.Play(frames);
    return static_cast<int>(Kiln::Redraw::DrawnFrameCount() - before);
}

TEST(FrameDrawing, ASettledDesignerDrawsNothingForAWholeSecond) {
    DesignerApp app;
    app.BuildBranchingDesign(40);
    app.Play(90);
    EXPECT_EQ(DrawnOver(app, 30), 0);
}

}  // namespace
