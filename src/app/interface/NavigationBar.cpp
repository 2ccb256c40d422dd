/*
 * Builds the bar along the top of the screen, with one set of items for the designer and one for
 * the photo studio in the same place. `AddModeItems` makes a mode's corner, switch and groups, the
 * mode's own buttons follow, and `Complete` adds the shared ones and reports the groups to the
 * layout. `AppModeController` is given both sets. Nearly all sizes are fractions of `BarHeight()`,
 * and `BarScaler` turns those units into pixels.
 */
#include "app/interface/NavigationBar.h"

#include "designfiles/sharing/NativeSharingController.h"
#include "editor/project/AppModeController.h"
#include "editor/project/TrophyProject.h"
#include "editor/project/UndoSystem.h"
#include "engine/platform/Screen.h"
#include "presentation/timelapse/TimeLapseManager.h"
#include "settings/CustomSettings.h"
#include "ui/designer/SelectIconByPlatform.h"
#include "ui/layout/UISafeAreaController.h"
#include "ui/panels/PanelOptions.h"
#include "ui/widgets/UIDirtyIndicator.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Tarvanic::Orivale::UI;
using Tarvanic::Orivale::TrophyProject;
using Tarvanic::Orivale::IO::NativeSharingController;
using Tarvanic::Orivale::TimeLapse::TimeLapseManager;
using Tarvanic::Orivale::UI::Layout::LayoutController;
using Tarvanic::Orivale::UI::Layout::UISafeAreaController;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Orivale::Behaviours::AppModeController;

namespace {

// The least height of a button's press area, in the units of `BarHeight()`.
constexpr float kLeastTarget = 0.7F;

// Depends on the physical size class in the settings. It is asked for again at each use, so the
// items agree just as long as that setting stays the same while the bar is built.
float BarHeight() {
    return LayoutController::CalculateNavigationHeight(CustomSettings::Settings().DevicePhysicalSizeDef);
}

/// The lowest bar has room for icons only.
bool HasCaptions() {
    return BarHeight() > 0.7F;
}

/// Keeps the bar in one proportion to the panels, which scale with the window and the form, until the window is too
/// narrow for the bar's buttons. Every device's bar is as tall as a desktop's: its units shrink where it is lower.
class BarScaler final : public CanvasScaler {
public:
    // Dividing by `BarHeight()` makes the bar's height in pixels the smaller of the two limits.
    // The desktop limit is about 52.9 pixels at a form scale of 1. A full 1280 by 800 window
    // leaves 1280 less 133.3 for the bar, and an eighteenth of that is 63.7, so the desktop limit
    // holds there. A narrower window shrinks the bar instead.
    float ScaleFactor() const override {
        constexpr float kHeightsAcross = 18;
        // A desktop's bar of 1.4 units is 1.4 cm tall at 96 dots per inch in a 1280 by 800 window.
        constexpr float kDesktopBar = 1.4F * 96 / 2.54F;
        const float widestSideBar = Screen::Size().y / 6;
        // The side bar's share is a sixth of the window's height. The floor of 1 keeps the scale
        // above zero in a tiny window.
        const float room = std::max(UISafeAreaController::GetSafeArea().width - widestSideBar, 1.0F);
        return std::min(kDesktopBar * FormScale(CurrentForm()), room / kHeightsAcross) / BarHeight();
    }
};

Widget AddCaption(Widget item, std::string text) {
    const Control<Label> caption = CenteredText(item, std::move(text), TextStyle::Caption);
    caption.Anchor({0, 0.08F}, {1, 0.36F});
    caption->SetFontSize(BarHeight() * 0.225F);
    caption->m_Wrap = false;
    caption->m_Color = Lerp(Theme::kMuted, Theme::kText, 0.5F);
    // The label is made even when it is not shown, because other code looks it up through
    // `LabelOf` and counts on it being the first child.
    caption->SetEnabled(HasCaptions());
    return caption;
}

// With captions the icon moves to the upper part, clear of the text, which ends at 0.36. Without
// them it is centred.
Widget PlaceIcon(Widget icon) {
    return HasCaptions() ? icon.Anchor({0, 0.38F}, {1, 0.86F}) : icon.Anchor({0, 0.17F}, {1, 0.83F});
}

/// Its first child is its caption, and its last its icon.
Control<IconButton> AddButton(Widget parent, std::string caption, std::string icon, std::function<void()> onClick = {},
                              const Color& color = Theme::kText) {
    const float height = BarHeight();
    // `caption` is copied here as the object's name, and moved from on the next line, so the two
    // cannot change places.
    const Widget item = Box(parent, caption).Stretch().Grow().GrowDown();
    AddCaption(item, std::move(caption));
    IconButton& button = AddIconButton(item, 0, height * 0.16F, std::move(onClick));
    // Presses count in the gaps between the buttons too, and the face has room for the caption.
    for (Graphic* face : {button.m_TargetGraphic.Get(), button.m_HoverGraphic.Get()}) {
        face->Frame().SetSizeDelta(Vector2{0.2F, -0.1F} * height);
    }
    // An unpainted graphic that widens the press area by a quarter of the height on each side. If
    // the bar is lower than `kLeastTarget` it also reaches below it: a height of 0.5 gives a
    // bottom of -0.2, and so 0.7 in all.
    Box(item, "Reach")
        .Stretch({.left = -height / 4, .right = -height / 4, .bottom = std::min(0.0F, height - kLeastTarget)})
        .Add<Graphic>();
    // Added last, as `AddShareButton` finds the icon by taking the last child.
    const Control<Image> picture = Picture(item, Sprite::FromIcon(std::move(icon)));
    picture->m_Color = color;
    PlaceIcon(picture);
    return button;
}

void AddSaveIndicator(Widget parent) {
    const Widget item = Box(parent, "Save Indicator").Grow().GrowDown();
    AddCaption(item, "saved");
    const float side = BarHeight() * 0.22F;
    // The dot sits in a box placed like an icon, so it lines up with the icons of the buttons
    // beside it.
    const Widget dot =
        Box(PlaceIcon(Box(item, "Icon")), "Dot").Pin({0.5F, 0.5F}, {}, {side, side}).Paint(Theme::kSuccess, side);
    auto& indicator = dot.Add<UIDirtyIndicator>();
    indicator.m_IsDirtyColor = Theme::kDanger;
    indicator.m_IsSavedColor = Theme::kSuccess;
    // The word is worked out anew at each update, so it follows the project without being told of
    // a change. The dot's colour is left to its own component.
    KeepUpdated(item,
                [&caption = LabelOf(item)] { caption.SetText(TrophyProject::IsTrophyDirty() ? "edited" : "saved"); });
}

// Each mode has a switch of its own, so neither needs to be redrawn when the mode changes: the
// half for the current mode is a plain coloured face, and just the other one is a button.
void AddModeSwitch(Widget parent, bool showsStudio) {
    const float height = BarHeight();
    const float side = HasCaptions() ? height * 0.68F : height * 0.84F;
    const Widget track =
        Box(parent, "Mode Switch").Pin({0.5F, 0.5F}, {}, {side * 7, side}).Fill(Theme::kBackground, side);
    const auto addHalf = [&](const char* text, bool isStudio, std::function<void()> enter) {
        const bool isCurrent = isStudio == showsStudio;
        const Widget half = Box(track, text).Anchor({isStudio ? 0.5F : 0, 0}, {isStudio ? 1 : 0.5F, 1});
        if (isCurrent) {
            Box(half, "Face").Stretch(side * 0.08F).Paint(Theme::kAccent, side);
        } else {
            AddIconButton(half, side * 0.08F, side, std::move(enter));
        }
        // Comes after the face or the button, so that the text is drawn on top of it.
        const Control<Label> label = CenteredText(half, text, TextStyle::Heading);
        label.Stretch();
        label->SetFontSize(side * 0.41F);
        label->m_Color = isCurrent ? Theme::kBackground : Theme::kText;
    };
    addHalf("designer", false, [] {
        // Stops the time lapse before the designer is set up. This button exists only on the
        // studio's switch.
        FindComponent<TimeLapseManager>()->SetEnabled(false);
        FindComponent<AppModeController>()->SetUpForDesigner();
    });
    addHalf("photo studio", true, [] { FindComponent<AppModeController>()->SetUpForPhotoStudio(); });
}

/// One mode's share of the bar.
struct ModeItems {
    // Lives in the corner strip, apart from the bar, so it has to be shown and hidden separately.
    Widget corner;
    /// The left group and the mode switch.
    Widget main;
    // Inside `main`, and so shown and hidden with it.
    Widget left;
    // A child of the bar and not of `main`, which is why both are listed in the mode's navigation
    // objects.
    Widget right;
};

ModeItems AddModeItems(Widget corner, Widget bar, bool isStudio) {
    const std::string name = isStudio ? "Studio" : "Designer";
    const Widget cornerContent = Box(corner, name + " Corner").Stretch();
    AddButton(cornerContent, "gallery", "grid_view", [] {
        FindComponent<TrophyProject>()->CloseDesigner();
    }).Pin({0.5F, 0.5F}, {}, Vector2{BarHeight()});

    const Widget main = Box(bar, name + " Items").Stretch();
    AddModeSwitch(main, isStudio);
    const auto addGroup = [](Widget parent, std::string groupName, float side) {
        const Widget group = Box(parent, std::move(groupName)).Anchor({side, 0}, {side, 1}).Row(0);
        group.Frame().SetPivot({side, 0.5F});
        // Moves the group in from its end of the bar by 0.3 of the height: to the right for side
        // 0, to the left for side 1.
        group.Frame().SetAnchoredPosition({(0.5F - side) * BarHeight() * 0.6F, 0});
        return group;
    };
    return {cornerContent, main, addGroup(main, name + " Left", 0), addGroup(bar, name + " Right", 1)};
}

/// Adds the buttons that end the bar in both modes, and tells the layout about the finished groups.
void Complete(const ModeItems& items, LayoutController::LayoutReferences& layout) {
    AddButton(items.right, "help", "help_outline", [] { FindComponent<AppModeController>()->ShowQuickHelp(); });
    AddButton(items.right, "options", "tune", [] { FindComponent<PanelOptions>()->EnablePrimitivePanel(); });

    layout.m_NavigationLeft = items.left.Frame();
    layout.m_NavigationRight = items.right.Frame();
    // The counts are taken once, here, so a mode's own buttons must be in their groups before
    // `Complete` runs. The designer has four on the left and three on the right.
    layout.m_NavigationLeftIconCount = items.left.Object().Transform().ChildCount();
    layout.m_NavigationRightIconCount = items.right.Object().Transform().ChildCount();
    layout.m_NavigationLeftLayoutGroup = items.left.Get<HorizontalLayoutGroup>();
    layout.m_NavigationRightLayoutGroup = items.right.Get<HorizontalLayoutGroup>();
}

// The undo system gets its two buttons before `UpdateButtons` is called, so that they show the
// right state from the start.
void AddEditingButtons(Widget group) {
    auto& undo = *FindComponent<UndoSystem>();
    AddButton(group, "new", "add", [] { FindComponent<TrophyProject>()->SaveThenCreateNewProject(); });
    undo.m_UndoButton = *AddButton(group, "undo", "undo", [&undo] { undo.ExecuteUndo(); });
    undo.m_RedoButton = *AddButton(group, "redo", "redo", [&undo] { undo.ExecuteRedo(); });
    undo.UpdateButtons();
    AddSaveIndicator(group);
}

/// While the competition is not open its caption is hidden, and another says why.
Button& AddSubmitButton(Widget group) {
    const Control<IconButton> button = AddButton(group, "submit", "emoji_events", {}, Theme::kAccent);
    // The first capture is initialised before the second, so `LabelOf` runs while the button still
    // has one caption. Afterwards the added caption is the last child, so the icon no longer is.
    // The extra caption then does the opposite of the first at every update.
    KeepUpdated(button, [&open = LabelOf(button).Object(), &closed = AddCaption(button, "not open").Object()] {
        closed.SetActive(!open.IsActiveSelf());
    });
    return *button;
}

Button& AddShareButton(Widget group) {
    const auto share = [] { FindComponent<NativeSharingController>()->StartScreenshotSharingProcess(); };
    const Control<IconButton> button = AddButton(group, "share", "share", share, Theme::kAccent);
    // The icon is the last child that `AddButton` made.
    auto& icon = button->Transform().Children().back()->Object().AddComponent<SelectIconByPlatform>();
    icon.androidSprite = Sprite::FromIcon("share");
    icon.appleSprite = Sprite::FromIcon("ios_share");
    icon.desktopSprite = Sprite::FromIcon("photo_camera");  // there it saves the picture
    return *button;
}

Widget Strip(Widget parent, std::string name) {
    const Widget strip = Box(parent, std::move(name)).Anchor({0, 1}, {1, 1});
    strip.Frame().SetPivot({0.5F, 1});
    strip.Frame().SetSizeDelta({0, BarHeight()});
    return strip;
}

}  // namespace

// Needs `AppModeController` and the undo system in the scene. The strips are recorded in `layout`
// before the modes' items are put into them.
NavigationBar BuildNavigationBar(SceneObject& parent, LayoutController& layout) {
    const Widget canvas = CreateObject("Navigation Bar", parent);
    layout.m_CanvasNavigationBar = canvas.Frame();
    canvas.Add<Canvas>().m_SortOrder = Theme::Order::kNavigation;
    canvas.Add<BarScaler>();

    // One background, hung from the extender, reaches across the whole screen so that the bar has no seams.
    const Widget extender = Strip(canvas, "Safe Area Extender");
    Box(extender, "Background").Stretch({.left = -500}).Fill(Theme::kPanel);
    const Widget safeArea = Box(canvas, "Safe Area").Stretch();
    const Widget corner = Strip(safeArea, "Corner");
    const Widget bar = Strip(safeArea, "Bar");
    layout.m_NavigationUISafeExtenderRForm = extender.Frame();
    layout.m_NavigationSafeAreaRectform = safeArea.Frame();
    layout.m_NavigationCornerRect = corner.Frame();
    layout.m_NavigationBarRect = bar.Frame();

    auto& modes = *FindComponent<AppModeController>();
    const ModeItems designer = AddModeItems(corner, bar, false);
    AddEditingButtons(designer.left);
    Button& submit = AddSubmitButton(designer.right);
    // After the submit button, so that help and options end the group and the counts include all
    // three.
    Complete(designer, layout.m_LayoutReferences[0]);
    modes.m_CornerContentDesigner = designer.corner.Object();
    modes.m_NavigationDesigner = {designer.main.Object(), designer.right.Object()};

    const ModeItems studio = AddModeItems(corner, bar, true);
    modes.m_NativeSharingButton = AddShareButton(studio.right);
    Complete(studio, layout.m_LayoutReferences[1]);
    modes.m_CornerContentPhotoStudio = studio.corner.Object();
    modes.m_NavigationPhotoStudio = {studio.main.Object(), studio.right.Object()};

    // The group covers the controls inside the safe area. The background hangs from the extender,
    // so whatever is done to the group leaves it as it is.
    return {safeArea.Add<CanvasGroup>(), submit};
}

}  // namespace Orivale::App
