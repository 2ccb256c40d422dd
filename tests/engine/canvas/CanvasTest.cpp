/*
 * Builds a fresh canvas in a 640 by 400 window for each test and checks the rectangles, pixels,
 * hit tests and draw counts that come of it. The tests hang components below m_Root and, where a
 * layout or a picture matters, run frames or take a screenshot before they compare. Places and
 * pixels count from the bottom left, with y upwards. Two tests walk a table of named changes to
 * one scene, where each change acts on what the earlier ones left, so the order of the entries
 * matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/Painter.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/core/Redraw.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "support/engine/TestEngine.h"

namespace Kiln {
namespace {

class CanvasTest : public testing::Test {
protected:
    CanvasTest() {
        // The scene is built through a callback, so the root's frame is handed out by assigning
        // m_Root inside it.
        m_App.BuildScene([this] { m_Root = CreateObject("Canvas").AddComponent<Canvas>().Frame(); });
    }

    /// A child at this place from its parent's bottom left.
    template <class T>
    static T& Add(RectTransform& parent, const Rect& place = {}) {
        // The scene's object holds the component; the reference returned is good only until that
        // object is destroyed.
        T& component = CreateObject("Child", parent.Object()).AddComponent<T>();
        // With no place given the child starts as an empty rectangle at the corner. That suits
        // children whose size comes from a layout group or is set by the test afterwards.
        component.Frame().Pin({}, place.Min(), place.Size());
        return component;
    }

    static Image& AddBox(RectTransform& parent, const Rect& place, const Color& color) {
        auto& image = Add<Image>(parent, place);
        image.m_Color = color;
        return image;
    }

    // Declared before m_Root, so it is constructed first and destroyed last: the reference into
    // the scene goes before the engine does.
    TestEngine m_App{Device::Desktop(), {640, 400}};
    Ref<RectTransform> m_Root;
};

TEST_F(CanvasTest, AnchorsAndTheScalerDecideThePixels) {
    auto& scaler = m_Root->Object().AddComponent<CanvasScaler>();
    scaler.m_Mode = CanvasScaler::Mode::ScaleWithScreenSize;
    // The width decides the scale: 640 / 320 = 2, so the canvas is 320 by 400 / 2 = 200 units. The
    // height of 1000 would give 0.4 and must not count.
    scaler.m_ReferenceResolution = {320, 1000};
    RectTransform& bar = Add<Image>(*m_Root).Frame();
    bar.SetAnchors({0, 1}, {1, 1});
    // The bar is stretched along the top edge. In units it runs from x 10 to 320 - 20 = 300 and
    // from y 200 - 30 = 170 to 195; doubled, that is 580 by 50 pixels at (20, 340).
    bar.SetOffsets({10, -30}, {-20, -5});

    EXPECT_EQ(m_Root->Size(), Vector2(320, 200));
    EXPECT_EQ(bar.ScreenRect(), (Rect{20, 340, 580, 50}));
    // Moves the bar in pixels, not in canvas units, and must leave its size alone although its
    // anchors stretch it.
    bar.SetScreenPosition({0, 0});
    EXPECT_EQ(bar.ScreenRect(), (Rect{0, 0, 580, 50}));
}

TEST_F(CanvasTest, ARowGivesMinimumThenPreferredThenFlexibleWidths) {
    // The width is left at zero because the loop below sets it for each case.
    auto& row = Add<HorizontalLayoutGroup>(*m_Root, {0, 0, 0, 50});
    row.m_Padding = Padding::All(5);
    row.m_Spacing = 10;
    auto& fixed = Add<LayoutElement>(row.Frame());
    fixed.m_MinSize.x = 40;
    fixed.m_PreferredSize.x = 100;
    auto& flexible = Add<LayoutElement>(row.Frame());
    flexible.m_MinSize.x = 20;
    flexible.m_Flexible.x = 1;

    // Padding and spacing take 20 of each width. At 50 the 30 left cannot hold the minimums, so
    // both keep them and overflow. At 110 the 90 left exceed the minimums of 60 by 30, which go to
    // the first child on its way to 100. At 300 the first stops at its preferred 100 and the
    // flexible one takes the other 180.
    for (const auto& [width, first, second] : {std::array{50.0F, 40.0F, 20.0F}, {110, 70, 20}, {300, 100, 180}}) {
        row.Frame().SetSize(Axis::Horizontal, width);
        // The new width reaches the children only when a frame lays out the row.
        m_App.Skip();
        EXPECT_EQ(fixed.Frame().Size().x, first) << width;
        EXPECT_EQ(flexible.Frame().Size().x, second) << width;
        EXPECT_EQ(flexible.Frame().ScreenRect().x, 5 + first + 10) << width;
    }
}

TEST_F(CanvasTest, AFittedColumnFollowsItsWrappedTextInTheSameFrame) {
    auto& column = Add<VerticalLayoutGroup>(*m_Root, {0, 0, 120, 0});
    // The column starts with no height; the fitter gives it the height its content prefers at a
    // width of 120.
    column.Object().AddComponent<ContentSizeFitter>().m_VerticalFit = ContentSizeFitter::Fit::PreferredSize;
    auto& label = Add<Label>(column.Frame());
    label.SetText("one");
    m_App.Skip();
    const float line = column.Frame().Size().y;
    // A height of zero would let the comparison at the end hold for a column that never grew, so
    // the test stops here in that case.
    ASSERT_GT(line, 16);

    // At this width each word takes a line of its own, hence three times the height of one line,
    // give or take rounding.
    label.SetText("polyhedra polyhedra polyhedra");
    // A single frame has to measure the new text, wrap it and fit the column. A layout that lagged
    // by one frame would still show the old height.
    m_App.Skip();
    EXPECT_NEAR(column.Frame().Size().y, 3 * line, 3);
}

// A fresh draw, as after a resize, lays the canvases out afresh; the window must show what it would when what a row
// measures of its texts and pictures changes.
TEST_F(CanvasTest, WhatAChangeOfATextsMeasureMovesInARowIsDrawnAtOnce) {
    auto& row = Add<HorizontalLayoutGroup>(*m_Root, {0, 300, 640, 60});
    row.m_Spacing = 6;
    std::vector<Label*> labels;
    for (const char* text : {"my designs", "gallery", "finalists"}) {
        labels.push_back(&Add<Label>(row.Frame()));
        labels.back()->SetText(text);
        labels.back()->m_Format.Modify([](TextFormat& format) { format.align = HorizontalAlign::Center; });
        // Equal flexible weights make the three labels split the spare room evenly, which the
        // comparison of shares relies on.
        labels.back()->Object().AddComponent<LayoutElement>().m_Flexible.x = 1;
    }
    Image& picture = AddBox(row.Frame(), {}, Colors::kWhite);
    // Makes a new texture of the given width, 20 pixels high, on each call, so the picture's own
    // size changes along with the sprite.
    const auto sprite = [](int width) { return Sprite::From(std::make_shared<Texture>(Vector2Int{width, 20})); };
    picture.m_Sprite = sprite(20);
    Label& first = *labels.front();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"weight", [&] { first.m_Format.Modify([](TextFormat& format) { format.weight = FontWeight::Bold; }); }},
        {"size", [&] { first.m_Format.Modify([](TextFormat& format) { format.size = 21; }); }},
        {"font", [&] { first.m_Format.Modify([](TextFormat& format) { format.monospace = true; }); }},
        {"set size", [&] { first.SetFontSize(12); }},
        {"text", [&] { first.SetText("designs"); }},
        {"largest size", [&] { first.m_AutoSize = true, first.m_MaxFontSize = 14; }},
        {"picture", [&] { picture.m_Sprite = sprite(60); }},
    };
    for (const auto& [name, change] : changes) {
        // Lets the row come to rest, so that what follows is the work of this one change.
        m_App.Play(10);
        change();
        m_App.Play(3);
        const auto share = [](const Label& label) {
            // The spare room a label got beyond its text, whose width is rounded up to a whole
            // unit. Say each label has 100 to spare and the first text grows by 9: a fresh layout
            // leaves 97 to each, while a stale one leaves the first 91 and the second 100.
            return label.Frame().Size().x - std::ceil(label.PreferredSize().x);
        };
        // The second label is itself never changed, so it serves as the yardstick for the first.
        EXPECT_FLOAT_EQ(share(first), share(*labels[1])) << name << ": the row shares its room by the old width";
        const Bitmap shown = m_App.Screenshot();
        // Going by way of 639 makes it a real resize, and coming back to 640 gives two pictures of
        // the same dimensions to compare.
        m_App.Resize({639, 400});
        m_App.Resize({640, 400});
        EXPECT_TRUE(m_App.Screenshot().rgba == shown.rgba) << name << ": the labels sit elsewhere in a fresh draw";
    }
}

TEST_F(CanvasTest, AGridFillsRowsFromTheTopLeftAndSkipsInactiveChildren) {
    auto& grid = Add<GridLayoutGroup>(*m_Root, {0, 0, 250, 300});
    grid.m_Spacing = {10, 20};
    std::vector<RectTransform*> cells;
    // Two cells of 100 with a gap of 10 take 210 of the 250 units; a third would need 320, so a
    // row holds two.
    for (int i = 0; i < 4; ++i) cells.push_back(&Add<Image>(grid.Frame()).Frame());
    cells[1]->Object().SetActive(false);
    m_App.Skip();

    // With the second child inactive, the third moves into its slot: x = 100 + 10 and y = 300 -
    // 100. The fourth opens the next row at y = 200 - 20 - 100 = 80.
    EXPECT_EQ(cells[2]->ScreenRect(), (Rect{110, 200, 100, 100}));
    EXPECT_EQ(cells[3]->ScreenRect(), (Rect{0, 80, 100, 100}));
}

TEST_F(CanvasTest, AutoSizeFindsTheLargestSizeThatFits) {
    auto& label = Add<Label>(*m_Root, {0, 0, 200, 100});
    label.SetText("dodecahedron");
    label.m_AutoSize = true;
    EXPECT_EQ(label.Shown().Lines().size(), 1U);
    // The text must nearly fill the 200 units, which shows that the search did not stop at a
    // smaller size. The upper bound leaves a little slack for float rounding.
    EXPECT_THAT(label.Shown().Size().x, testing::AllOf(testing::Gt(198), testing::Le(200.1F)));
}

TEST_F(CanvasTest, MasksGroupsAndSortOrderApplyToPixelsAndPresses) {
    Image& front = AddBox(*m_Root, {0, 0, 50, 50}, Colors::kBlue);
    auto& nested = front.Object().AddComponent<Canvas>();
    // The blue box is the first child and would lie under the red one; its own canvas with a
    // higher order lifts it above.
    nested.m_OverrideSorting = true;
    nested.m_SortOrder = 1;
    auto& mask = Add<RectMask>(*m_Root, {0, 0, 100, 100});
    // Three times as wide and high as its mask, so whatever shows beyond 100 pixels was not
    // clipped.
    Image& clipped = AddBox(mask.Frame(), {0, 0, 300, 300}, Colors::kRed);
    Image& round = AddBox(*m_Root, {200, 0, 100, 100}, Colors::kWhite);
    round.m_CornerRadius = 50;
    auto& group = round.Object().AddComponent<CanvasGroup>();
    group.m_Alpha = 0.5F;
    // The group still paints its box but lets presses through, so the hit test at its centre finds
    // nothing although the pixel there is lit.
    group.m_BlocksRaycasts = false;

    m_App.Screenshot();
    EXPECT_EQ(m_App.Pixel({25, 25}), Colors::kBlue);
    EXPECT_EQ(m_App.Pixel({99, 99}), Colors::kRed);
    // One pixel to the right of the last red one, which pins the edge of the mask exactly.
    EXPECT_EQ(m_App.Pixel({100, 99}), Colors::kBlack);
    // White at half alpha over black gives 0.5.
    EXPECT_NEAR(m_App.Pixel({250, 50}).g, 0.5F, 0.01F);
    // The corner is cut away: (205, 5) is about 64 from the centre at (250, 50), beyond the radius
    // of 50.
    EXPECT_EQ(m_App.Pixel({205, 5}), Colors::kBlack);

    EXPECT_EQ(CanvasSystem::HitTest({25, 25}), &front);
    EXPECT_EQ(CanvasSystem::HitTest({75, 75}), &clipped);
    EXPECT_EQ(CanvasSystem::HitTest({250, 50}), nullptr);
}

TEST_F(CanvasTest, ARadialFillRunsClockwiseFromItsOrigin) {
    Image& dial = AddBox(*m_Root, {0, 0, 100, 100}, Colors::kWhite);
    dial.m_Type = Image::Type::Filled;
    dial.m_FillOrigin = 2;
    // 0.375 of a turn is 135 degrees. Measured clockwise from straight up, the pixels below lie at
    // about 14 and 117 degrees, inside the fill, and at 166 and 346, outside it.
    dial.m_FillAmount = 0.375F;
    m_App.Screenshot();
    EXPECT_EQ(m_App.Pixel({60, 90}), Colors::kWhite);
    EXPECT_EQ(m_App.Pixel({90, 30}), Colors::kWhite);
    EXPECT_EQ(m_App.Pixel({60, 10}), Colors::kBlack);
    EXPECT_EQ(m_App.Pixel({40, 90}), Colors::kBlack);
}

TEST_F(CanvasTest, BoxesTextAndIconsShareOneDrawCall) {
    // Ten rows, each mixing a rounded box, an icon and text in several styles, so that a break in
    // the batch for any of these kinds would raise the count above one.
    for (float y = 0; y < 400; y += 40) {
        Image& box = AddBox(*m_Root, {0, y, 600, 36}, Colors::kBlue);
        box.m_CornerRadius = 8;
        Add<Icon>(box.Frame(), {0, 0, 36, 36}).m_Icon = "stop";
        Add<Label>(box.Frame(), {40, 0, 500, 36})
            .SetText(
                "Shape <b>the</b> <i>cup</i> <color=#E8B53A><size=150%>now</size></color> <sprite name=\"undo\"> "
                "<u>Ωμέγα</u>");
    }
    m_App.Screenshot();
    EXPECT_EQ(Painter::Get().DrawCalls(), 1);
    // The middle of the lowest icon, to show that the shared call really painted something.
    EXPECT_EQ(m_App.Pixel({18, 18}), Colors::kWhite);
}

TEST_F(CanvasTest, AKeptTextPaintsTheSameAsOnePaintedAfresh) {
    const auto text =
        std::make_shared<const TextLayout>("Shape <b>the</b><br>cup", TextFormat{.size = 20, .richText = true});
    // Each step differs from the one before it in one thing.
    struct Step {
        const char* name;
        Vector2 corner;
        Color color;
        Matrix3 transform;
        Rect clip;
    };
    const Matrix3 turned = glm::mat3_cast(glm::angleAxis(0.3F, Vector3{0, 0, 1}));
    const Step steps[] = {
        {"first", {10, 100}, Colors::kWhite, Matrix3{1}, {0, 0, 640, 400}},
        {"again", {10, 100}, Colors::kWhite, Matrix3{1}, {0, 0, 640, 400}},
        {"moved a third of a pixel", {10.34F, 100}, Colors::kWhite, Matrix3{1}, {0, 0, 640, 400}},
        {"in another colour", {10.34F, 100}, Colors::kRed, Matrix3{1}, {0, 0, 640, 400}},
        {"clipped to its second line", {10.34F, 100}, Colors::kRed, Matrix3{1}, {0, 0, 640, 70}},
        {"scaled", {10.34F, 100}, Colors::kRed, Matrix3{2}, {0, 0, 640, 400}},
        {"turned", {10.34F, 100}, Colors::kRed, turned, {0, 0, 640, 400}},
        {"back", {10, 100}, Colors::kWhite, Matrix3{1}, {0, 0, 640, 400}},
    };
    Painter& painter = Painter::Get();
    // Lives across all the steps, so each one meets what the step before left in it and must
    // notice the one thing that differs.
    PaintedText kept;
    const auto record = [&](const Step& step, PaintedText* reused) {
        painter.BeginRecording();
        painter.SetClip(step.clip);
        painter.SetTransform(step.transform);
        // The reusing overload takes the shared pointer and the kept text; the other takes the
        // layout itself and keeps nothing between calls.
        reused ? painter.DrawText(text, step.corner, step.color, *reused)
               : painter.DrawText(*text, step.corner, step.color);
        return painter.EndRecording();
    };
    for (const Step& step : steps) {
        const PaintRecording fresh = record(step, nullptr);
        // Two empty recordings would compare equal and prove nothing.
        ASSERT_FALSE(fresh.vertices.empty()) << step.name;
        EXPECT_TRUE(record(step, &kept) == fresh) << step.name;
    }
}

// The canvases are painted only when something asks for it; the engine's check of spared paintings fails the test for
// a frame that would have painted differently.
TEST_F(CanvasTest, EachChangeAtRestIsPaintedInTheNextFrame) {
    Image& back = AddBox(*m_Root, {0, 0, 200, 200}, Colors::kBlue);
    Image& front = AddBox(*m_Root, {50, 50, 200, 200}, Colors::kRed);
    auto& group = back.Object().AddComponent<CanvasGroup>();
    auto& label = Add<Label>(*m_Root, {300, 0, 300, 100});
    label.SetText("tetrahedron");
    auto& icon = Add<Icon>(*m_Root, {300, 200, 100, 100});
    icon.m_Icon = "stop";
    auto& nested = front.Object().AddComponent<Canvas>();
    // Its own sorting lets the later "sort order" entry put the front box behind the back one with
    // -1.
    nested.m_OverrideSorting = true;

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"colour", [&] { back.m_Color = Colors::kGreen; }},
        {"corner", [&] { back.m_CornerRadius = 30; }},
        {"fill", [&] { back.m_Type = Image::Type::Filled, back.m_FillAmount = 0.5F; }},
        {"text", [&] { label.SetText("octahedron"); }},
        {"font size", [&] { label.SetFontSize(30); }},
        {"alignment", [&] { label.m_VerticalAlign = VerticalAlign::Top; }},
        {"icon", [&] { icon.m_Icon = "undo"; }},
        {"alpha", [&] { group.SetAlpha(0.5F); }},
        {"sort order", [&] { nested.m_SortOrder = -1; }},
        {"position", [&] { front.Frame().SetAnchoredPosition({20, 20}); }},
        {"size", [&] { front.Frame().SetSizeDelta({120, 80}); }},
        {"pivot", [&] { label.Frame().SetPivot({1, 1}); }},
        {"scale", [&] { front.Transform().SetLocalScale({0.5F, 0.5F, 1}); }},
        {"turn", [&] { front.Transform().SetLocalEulerAngles({0, 0, 30}); }},
        {"order", [&] { back.Transform().SetAsLastSibling(); }},
        {"disabled", [&] { front.SetEnabled(false); }},
        {"deactivated", [&] { label.Object().SetActive(false); }},
        {"added", [&] { AddBox(*m_Root, {400, 300, 50, 50}, Colors::kWhite); }},
        {"destroyed", [&] { Destroy(icon.Object()); }},
        {"tint", [&] { back.FadeTint(Colors::kRed, 0.3F); }},
    };
    for (const auto& [name, change] : changes) {
        // Lets the canvases come to rest first, so that the frame counted next is owed to this
        // change alone.
        m_App.Play(10);
        const uint64_t drawn = Redraw::DrawnFrameCount();
        change();
        // Exactly one frame: a change that asks for nothing leaves the count as it was, and the
        // comparison fails.
        m_App.Play();
        EXPECT_EQ(Redraw::DrawnFrameCount(), drawn + 1) << name;
    }
    // A fade is painted in each of its frames.
    const uint64_t drawn = Redraw::DrawnFrameCount();
    // Only one frame has passed since the tint began its 0.3 seconds, so the fade is still
    // running. The tint has to stay the last entry for this to hold.
    m_App.Play(5);
    EXPECT_EQ(Redraw::DrawnFrameCount(), drawn + 5);
}

// The check lays the canvases out afresh before it paints them, as a fresh draw would: a change that a layout would
// move, but that asks only for a repaint, fails the test.
TEST_F(CanvasTest, TheCheckOfSparedPaintingsSeesALayoutThatNothingAskedFor) {
    auto& row = Add<HorizontalLayoutGroup>(*m_Root, {0, 0, 640, 60});
    auto& label = Add<Label>(row.Frame());
    label.SetText("shape the cup");
    Add<Label>(row.Frame()).SetText("the orivale");
    m_App.Play(10);
    // Writes past the watching, so nothing learns that the text grew wider and that the second
    // label has to move.
    label.m_Format.Unwatched().weight = FontWeight::Bold;
    RequestRepaint();
    // The failure is what the test wants: it passes only if playing these frames reports one
    // non-fatal failure containing this text.
    EXPECT_NONFATAL_FAILURE(m_App.Play(3), "paints the canvases differently");
}

}  // namespace
}  // namespace Kiln
