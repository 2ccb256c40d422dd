/*
 * Tests layout, scaling and text components one by one on an otherwise empty canvas in a 640 by
 * 400 desktop window. The fixture makes the canvas, and Area hands out rectangles of known size to
 * put a component on. A test then sets the component's fields, lets frames pass with Skip so that
 * the layout can run, and reads back sizes, fonts or meshes. Components that react within their
 * setters are read without a frame in between.
 */
#include <gmock/gmock.h>

#include "app/kit/Controls.h"
#include "engine/render/Texture.h"
#include "settings/device/ManagerDisplay.h"
#include "support/Near.h"
#include "support/TestApp.h"
#include "ui/gallery/DynamicScrollContent.h"
#include "ui/gallery/ScrollRectCanvas.h"
#include "ui/layout/AutoGridLayouts.h"
#include "ui/layout/VerticalLayoutGroups.h"
#include "ui/scaling/AspectRatioFitModifier.h"
#include "ui/scaling/AspectRatioFitterCustom.h"
#include "ui/scaling/DpCanvasScaler.h"
#include "ui/scaling/PixelPerfectController.h"
#include "ui/text/OpenHyperlinks.h"
#include "ui/text/SetTextValue.h"
#include "ui/text/TypesetAutoSizeFittingManager.h"
#include "ui/text/TypesetAutoSizeGroups.h"
#include "ui/text/TypesetAutoSizeTriggers.h"
#include "ui/text/VQX_TextAutoSizer.h"
#include "ui/widgets/ImageSplitSprites.h"

namespace {

using namespace Kiln;
using namespace Orivale::App;
using namespace Tarvanic::Orivale::UI::Layout;
using namespace TarvanicStudios::UI::Layout;
using TarvanicStudios::UI::AspectRatioFitModifier;
using TarvanicStudios::UI::ImageSplitSprites;

class LayoutComponentsTest : public testing::Test {
protected:
    LayoutComponentsTest() {
        m_App.BuildScene([this] { m_Canvas = CreateObject("Canvas").AddComponent<Canvas>(); });
    }

    /// A rectangle at the bottom left of the screen.
    Widget Area(float width, float height) const {
        // All areas share this corner, so those made in one test lie on top of each other.
        return Box(m_Canvas->Object(), "Area").Pin({}, {}, {width, height});
    }

    // Declared before the canvas reference, so the app is made first and destroyed last.
    TestApp m_App{Device::Desktop(), {640, 400}};
    Ref<Canvas> m_Canvas;
};

TEST_F(LayoutComponentsTest, TheCardGridFollowsTheScreenItsItemsAndItsLimit) {
    // The height of 0 is filled in by the grid, which has to work it out from its rows.
    const Widget content = Box(Area(1000, 500), "Content").Pin({}, {}, {1000, 0});
    auto& grid = content.Add<GridLayoutGroupCellAutoSize>();
    grid.m_Constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.m_Spacing = {20, 20};
    // The rows are counted from this number, not from the children, of which there is only one,
    // the caption. Its frame therefore shows the size of a cell.
    grid.SetNumItemsInGrid(10);
    const Label& caption = *Text(content, "caption");

    m_App.Resize({480, 854});
    m_App.Skip(2);
    // The numbers fit three columns: (1000 - 2 * 20) / 3 = 320. Ten items then need four rows, and
    // 4 * (320 + 20) gives the height of 1360.
    EXPECT_THAT(caption.Frame().Size(), Near2D({320, 320}));
    EXPECT_EQ(caption.FontSize(), 19);
    EXPECT_FLOAT_EQ(content.Frame().Size().y, 1360);

    for (const auto& [size, columns] : {std::pair{Vector2Int{1280, 720}, 4}, {{1440, 900}, 5}, {{1024, 768}, 4}}) {
        m_App.Resize(size);
        // The content is pinned to a fixed width and does not follow the window, so it is widened
        // by hand.
        content.Frame().SetSize(Axis::Horizontal, static_cast<float>(size.x));
        m_App.Skip(2);
        EXPECT_EQ(grid.m_ConstraintCount, columns) << size.x;
    }

    // Four columns by four rows would put 16 cells in view, one over the limit of 15; three
    // columns leave 12.
    grid.LimitCellsInView(15, 128);  // four rows of four, or four of three
    // Neither the window nor the content changes size here, so the new layout has to be asked for.
    Layout::MarkDirty();
    m_App.Skip();
    EXPECT_EQ(grid.m_ConstraintCount, 3);
}

TEST_F(LayoutComponentsTest, TheOtherGridsSizeTheirCells) {
    auto& three = Area(1000, 200).Add<GridLayoutAutoSpacing>();
    three.m_Spacing = {10, 10};
    auto& four = Box(Area(448, 100), "Content").Stretch().Add<AutoGridLayoutCustom>();
    four.SetNumItems(5);
    m_App.Skip();
    // The cell becomes a square as high as the area, 200 by 200.
    EXPECT_THAT(three.m_CellSize, Near2D({200, 200}));
    // Five items take two rows of 100 + 64 each, 328 in all, which replaces the height of 100 that
    // the stretched content got from its parent.
    EXPECT_THAT(four.Frame().Size(), Near2D({448, 2 * (100 + 64)}));
}

TEST_F(LayoutComponentsTest, AspectFittersFitAtOnceAndSkipAnUnusableRatio) {
    using Mode = AspectRatioFitModifier::AspectMode;
    auto& fitter = Box(Area(400, 400), "Picture").Add<AspectRatioFitModifier>();
    // The ratio is width over height. With 2 in a square of 400, covering the parent takes 800 by
    // 400 and fitting inside it takes 400 by 200.
    fitter.SetAspectRatio(2);
    fitter.SetAspectMode(Mode::EnvelopeParent);
    EXPECT_THAT(fitter.Frame().Size(), Near2D({800, 400}));
    fitter.SetAspectMode(Mode::FitInParent);
    // A ratio of 0 cannot be used, so the frame keeps the 400 by 200 of the ratio before it. No
    // frame is skipped, because the setters resize at once.
    fitter.SetAspectRatio(0);
    EXPECT_THAT(fitter.Frame().Size(), Near2D({400, 200}));
    fitter.SetAspectRatio(2);
    fitter.SetParentControls(AspectRatioFitModifier::ParentControls::Height);
    EXPECT_THAT(fitter.Frame().Size(), Near2D({400, 400}));

    auto& custom = Area(160, 10).Add<AspectRatioFitterCustom>();
    custom.m_Mode = Mode::WidthControlsHeight;
    custom.ratioSource = AspectRatioFitterCustom::RatioSource::ScreenAspect;
    auto& ratio = Box(Area(300, 40).Row(), "Tile").Add<LayoutElementRatio>();
    // The tile fills the row's height of 40, and its preferred width is 1.5 times that, 60.
    ratio.m_Flexible.y = 1;
    ratio.m_PreferredWidthRatio = 1.5F;
    m_App.Skip();
    EXPECT_THAT(ratio.Frame().Size(), Near2D({60, 40}));
    custom.ratioSource = AspectRatioFitterCustom::RatioSource::TargetHeight;
    // A target with no height yields no ratio, so the size from the screen's aspect stays: 160 /
    // (640 / 400) = 100.
    custom.targetTransform = Area(10, 0).Frame();
    m_App.Skip();
    EXPECT_THAT(custom.Frame().Size(), Near2D({160, 100}));
}

TEST_F(LayoutComponentsTest, ScrollHelpersSizeTheContentFadeItAndSwitchSnapping) {
    auto& view = Area(300, 300).Add<TarvanicStudios::UI::ScrollRectCanvas>();
    const Widget content = ScrollFrame(view);
    const Widget column = Box(content, "Column").Pin({}, {}, {300, 200});
    column.Add<VerticalLayoutHeightOverrideScrollRect>();
    auto& effect = Area(10, 10).Add<DynamicScrollContent>();
    view.Scrolled.Subscribe(effect, &DynamicScrollContent::Animate);
    m_App.Skip();
    // The column is only 200 high and is raised to the 300 of the view. Once it is 1200 high, its
    // own height counts.
    EXPECT_FLOAT_EQ(content.Frame().Size().y, 300);

    column.Frame().SetSize(Axis::Vertical, 1200);
    view.SetNormalizedPosition(Axis::Vertical, 0.5F);
    m_App.Skip();
    EXPECT_FLOAT_EQ(content.Frame().Size().y, 1200);
    // Scrolling halfway passes 0.5 to the subscribed effect, which fades and moves with it.
    EXPECT_NEAR(effect.canvasGroup->Alpha(), 0.5, 1e-3);
    EXPECT_THAT(effect.Frame().AnchorMax(), Near2D({0.25F, 0.25F}));

    // Dragging switches off the snapping to whole pixels on the canvas of the view itself. It has
    // to return on its own after the movement, at a moment that is waited for and not fixed.
    m_App.Drag({100, 100}, {100, 200});
    EXPECT_FALSE(view.GetComponent<Canvas>()->m_PixelPerfect);
    EXPECT_TRUE(m_App.WaitUntil([&] { return view.GetComponent<Canvas>()->m_PixelPerfect; }));
}

TEST_F(LayoutComponentsTest, TheDensityScalerAndThePixelSwitchDriveTheirCanvas) {
    auto& scaler = m_Canvas->Object().AddComponent<DpCanvasScaler>();
    const auto nativeWidth = static_cast<float>(TarvanicStudios::Managers::ManagerDisplay::NativeResolution().width);
    EXPECT_FLOAT_EQ(m_Canvas->Frame().Size().x, nativeWidth) << "a desktop's density counts as 160";
    EXPECT_NEAR(m_Canvas->m_ReferencePixelsPerUnit, 166.67, 0.01);
    scaler.SetEnabled(false);
    EXPECT_EQ(m_Canvas->ScaleFactor(), 1);

    // The 3 frames lie between the two checks, after two frames and after four. Enabling the
    // component makes a request too, and this call has to replace it, not add to it.
    m_Canvas->Object().AddComponent<PixelPerfectController>().PixelPerfectForFrames(3);
    m_App.Skip(2);
    EXPECT_TRUE(m_Canvas->m_PixelPerfect) << "the request made on enabling has been replaced";
    m_App.Skip(2);
    EXPECT_FALSE(m_Canvas->m_PixelPerfect);
}

TEST_F(LayoutComponentsTest, AGroupOfLabelsSharesTheSizeAtWhichTheWidestFits) {
    const Widget column = Area(200, 200);
    std::vector<Ref<Label>> labels;
    {
        // The labels and the group's fields are all set inside this scope, which ends before the
        // first frame runs.
        const BuildScope scope;
        for (const char* text : {"ok", "incomprehensible", "cancel"}) labels.emplace_back(*Text(column, text));
        for (Label* label : labels) label->Frame().Stretch();
        auto& group = column.Add<TypesetAutoSizeFromCollection>();
        group.textCollection = labels;
        group.wholeNumberSize = true;
    }
    // The narrower width comes second, so the group also has to shrink after it has once settled.
    for (const float width : {200.0F, 120.0F}) {
        column.Frame().SetSize(Axis::Horizontal, width);
        m_App.Skip(2);
        const float size = labels[1]->FontSize();
        EXPECT_EQ(size, std::floor(size));
        EXPECT_EQ(labels[0]->FontSize(), size);
        // At a width of 120 the long word must take more than 108 and at most 120. The slack is
        // there because whole font sizes rarely fill the width exactly.
        EXPECT_THAT(labels[1]->PreferredSize().x, testing::AllOf(testing::Le(width), testing::Gt(width * 0.9F)));
    }
}

TEST_F(LayoutComponentsTest, AFormTakesItsSizeFromAHiddenReference) {
    const Widget form = Area(200, 200);
    Label& reference = *Text(form, "incomprehensible");
    Label& twin = *Text(form, "incomprehensible");
    Label& caption = *Text(form, "name");
    TextInput& input = *TextField(form, "input", "");
    // The twin has the same text and area as the reference but sizes itself, so it tells which
    // size the reference should have given to the form.
    twin.Object().AddComponent<TypesetAutoSizeTextController>();
    {
        const BuildScope scope;
        auto& group = form.Add<TypesetAutoSizeSubmission>();
        group.autoSizeSourceComponent = reference;
        group.disableSourceOnUpdate = group.wholeNumberSize = true;
        group.textCollection = {caption};
        group.inputFieldCollection = {input};
    }
    m_App.Skip(2);
    EXPECT_FALSE(reference.IsEnabled());
    EXPECT_LT(twin.FontSize(), 17);
    EXPECT_EQ(caption.FontSize(), twin.FontSize());
    EXPECT_EQ(input.m_Label->FontSize(), twin.FontSize());

    auto& manager = form.Add<TypesetAutoSizeFittingManager>();
    // Registers a source under the number 1. A callback for 2, which has no source, leaves the
    // group untriggered, and one for 1 sets it off.
    manager.autoSizeGroups["form"].sourceComponents[1] = std::make_unique<TypesetAutoSizeFittingManager::TargetText>();
    manager.TriggerCallback("form", 2);
    EXPECT_FALSE(manager.autoSizeGroups["form"].CheckTriggers());
    manager.TriggerCallback("form", 1);
    EXPECT_TRUE(manager.autoSizeGroups["form"].CheckTriggers());
}

TEST_F(LayoutComponentsTest, TheTextSizerHugsAShortTextAndWrapsALongOne) {
    const Widget bubble = Area(10, 10);
    auto& sizer = bubble.Add<VQX_TextAutoSizer>();
    sizer.text = *Text(bubble, "short");
    sizer.padding = {20, 10};
    sizer.maxSize.x = 150;
    m_App.Skip();
    // The size of the short line is kept before the text changes, as the last check measures
    // against it.
    const Vector2 line = sizer.text->PreferredSize();
    // The padding is a total and not an amount for each side: 20 is added once to the width and 10
    // once to the height.
    EXPECT_THAT(bubble.Frame().Size(), Near2D({std::ceil(line.x) + 20, line.y + 10}));

    sizer.text->SetText("a text that is much too long for a single line");
    m_App.Skip();
    // The limit of 150 holds for the text alone, so with the padding the bubble is 170 wide.
    EXPECT_FLOAT_EQ(bubble.Frame().Size().x, 170);
    EXPECT_GT(bubble.Frame().Size().y, 2 * line.y);
}

TEST_F(LayoutComponentsTest, LabelsOpenTheirLinksAndShowASlidersValue) {
    Text(Area(600, 40), "<link=\"https://a.example\">follow this</link> but none of these other words")
        .Stretch()
        .Add<TarvanicStudios::CanvasUI::VQX::Widgets::OpenHyperlinks>();
    // The first tap lands on the plain words and the second on the link. Exactly one opened
    // address shows that the first did nothing.
    m_App.Tap({200, 20});
    m_App.Tap({30, 20});
    EXPECT_THAT(m_App.Platform().m_OpenedUrls, testing::ElementsAre("https://a.example"));

    const auto slider = SliderBar(Area(100, 40), "slider", 0, 10);
    // The label becomes a child of the slider, and nothing else connects the two.
    const auto value = Text(slider, "");
    value.Add<TarvanicStudios::CanvasUI::Widgets::SetTextValue>().m_ShowAsInt = false;
    slider->SetValue(3.14159F);
    m_App.Skip();
    EXPECT_EQ(value->Text(), "3.14");
}

TEST_F(LayoutComponentsTest, ASplitImageCarriesItsSecondSpriteAndIsHitOnlyWhereItIsOpaque) {
    auto pixels = std::make_shared<Bitmap>(8, 8);
    // Makes only the two leftmost columns opaque. The sprite below uses the first four of the
    // eight, so its left half is opaque.
    for (int y = 0; y < 8; ++y) pixels->At(0, y)[3] = pixels->At(1, y)[3] = 255;
    const auto texture = std::make_shared<Texture>(*pixels);
    auto& image = Area(40, 40).Add<ImageSplitSprites>();
    const Rect area = image.Frame().LocalRect();
    image.SetSprite(std::make_shared<Sprite>(Sprite{.texture = texture, .uv{0, 0, 0.5F, 0.5F}, .pixels = pixels}));
    image.SetSpriteAltern(std::make_shared<Sprite>(Sprite{texture, {0.5F, 0.5F, 0.5F, 0.5F}}));
    // The third corner of the quad is the far one: the first sprite ends at 0.5, and the second
    // starts at 0.5 with a size of 0.5 and ends at 1.
    EXPECT_THAT(image.BuildMesh(area).at(0)[2].uv, Near2D({0.5F, 0.5F}));
    EXPECT_THAT(image.BuildMesh(area).at(0)[2].secondUv, Near2D({1, 1}));

    image.m_AlphaHitTestMinimumThreshold = 0.5F;
    // The image is 40 wide and the sprite four pixels, ten units for each. The opaque half
    // therefore ends at 20, between the two points tested.
    EXPECT_TRUE(image.IsHit({15, 20}));
    EXPECT_FALSE(image.IsHit({25, 20}));

    image.m_Type = Image::Type::Tiled;
    // Tiles of 4 by 4 pixels cover 40 by 40 in ten rows of ten. Tiled quads carry no second
    // sprite, so its coordinates are zero.
    EXPECT_EQ(image.BuildMesh(area).size(), 100U);
    EXPECT_THAT(image.BuildMesh(area).at(0)[2].secondUv, Near2D({0, 0}));
    // Borders of 2 on the left and right use up the sprite's width of 4. Each of the ten rows then
    // has three quads: left border, middle and right border.
    image.sprite()->border = {2, 0, 2, 0};
    EXPECT_EQ(image.BuildMesh(area).size(), 30U) << "no inner width: one stretched tile between the borders";
}

}  // namespace
