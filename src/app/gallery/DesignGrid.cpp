/*
 * Sets up a scrolling grid of saved designs for one folder. BuildDesignGrid puts a gallery
 * component on the scroll view, lays out the grid inside it, and hands over blueprints: functions
 * that build a card, the options over a card, or a dialog under a given parent. Cards are thus not
 * created here but whenever the gallery calls a blueprint. The parts of a card that change later,
 * such as its thumbnail, title and icon, are stored in the card component for that purpose.
 */
#include "app/gallery/DesignGrid.h"

#include "app/kit/Dialogs.h"
#include "designfiles/gallery/GallerySafeArea.h"
#include "designfiles/gallery/TrophyGallery.h"
#include "designfiles/gallery/TrophyGalleryCard.h"
#include "ui/layout/GridLayoutGroupCellAutoSize.h"

namespace Orivale::App {
namespace {

using namespace Kiln;
using namespace Theme;
using namespace Tarvanic::Orivale::Gallery;
using Tarvanic::Orivale::UI::Layout::GridLayoutGroupCellAutoSize;

constexpr float kCardRadius = 14;
constexpr float kCardGap = 20;

void AddTitle(TrophyGalleryCard& card) {
    // Backdrop and title share these fractions of the card, so the text stays over its scrim at
    // any card size: 4 to 96 percent across and 8 to 30 percent up.
    const Vector2 min{0.04F, 0.08F};
    const Vector2 max{0.96F, 0.3F};
    card.m_TextBackground = Box(card.Object(), "Title Backdrop").Anchor(min, max).Paint(kScrim, 8).Object();
    const Widget area = Box(card.Object(), "Title").Anchor(min, max);
    // Cuts off whatever part of a long title reaches beyond the area.
    area.Add<RectMask>();
    const Control<Label> title = CenteredText(area, "", TextStyle::Heading);
    title.Stretch({.left = 6, .right = 6});
    // Titles are shown as written, so characters that look like formatting tags stay visible.
    title->m_Format.Modify([](TextFormat& format) { format.richText = false; });
    title->m_MaxFontSize = 18;
    card.m_TextTitle = *title;
}

Blueprint Card(bool hasTitle) {
    // The flag is captured by value, since the blueprint is called after Card has returned. The
    // parent is dereferenced and must not be null.
    return [hasTitle](Transform* parent) -> SceneObject& {
        const Widget root = Box(parent->Object(), "Card");
        auto& card = root.Add<TrophyGalleryCard>();
        card.m_ThumbnailRawImage = root.Add<RawImage>();
        // The picture starts in the colour that also stands for an empty card, so the two agree
        // until a thumbnail arrives.
        card.m_ThumbnailRawImage->m_Color = card.m_EmptyCardColor = kPanel;
        card.m_ThumbnailRawImage->m_CornerRadius = kCardRadius;

        const Control<Image> icon = Picture(root, nullptr);
        icon.Anchor({0.34F, 0.38F}, {0.66F, 0.7F});
        icon->m_Color = Colors::kClear;
        icon->FadeTint(kAccent, 0);
        card.m_IconImage = *icon;
        if (hasTitle) AddTitle(card);

        // Its corners are tighter than the picture's, whose soft edge would otherwise show around them.
        auto& outline = Box(root, "Outline").Stretch().Paint(Colors::kWhite, kCardRadius - 2).Get<Image>();
        outline.m_BorderWidth = 2;
        auto& button = root.Add<Button>();
        // The button tints the outline and not the thumbnail, so highlighting a card leaves its
        // picture unchanged.
        button.m_TargetGraphic = outline;
        button.SetTints({.normal = kRaised, .highlighted = kAccent, .pressed = kAccent, .disabled = kRaised});
        return root.Object();
    };
}

Blueprint CardOptions(bool canShare) {
    return [canShare](Transform* parent) -> SceneObject& {
        const Widget root = Box(parent->Object(), "Card Options").Stretch().Fill(kBackground.WithAlpha(0.6F));
        // The handler is empty: a press on the backdrop beside the options triggers nothing.
        OnClick(root, {});
        const Widget panel =
            Box(root, "Options").Fill(kScrim, kCardRadius).Column(6, Padding::All(8), Alignment::kMiddleCenter);
        const auto option = [panel](const char* name, const char* icon, const char* label, ButtonStyle style) {
            const Widget button = PushButton(panel, icon, label, style).Row(8, {}, Alignment::kMiddleCenter);
            // No action is attached to the options here, and the blueprint returns just the root,
            // so the object names are what tells the buttons apart. Keep them as they are.
            button.Object().SetName(name);
            button.Get<LayoutElement>().m_MinSize.y = 0;  // three must fit on the smallest card
        };
        option("Duplicate", "content_copy", "duplicate", ButtonStyle::Secondary);
        // Share stands between the other two when it is allowed, which gives three buttons instead
        // of two.
        if (canShare) option("Share", "mail", "share", ButtonStyle::Secondary);
        option("Delete", "delete", "delete", ButtonStyle::Danger);
        return root.Object();
    };
}

GridLayoutGroupCellAutoSize& BuildGrid(ScrollView& view) {
    auto& grid = ScrollFrame(view).Add<GridLayoutGroupCellAutoSize>();
    grid.m_Constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.m_Spacing = Vector2{kCardGap};
    grid.m_Padding = {.left = GallerySafeArea::kMinimumMargin, .right = GallerySafeArea::kMinimumMargin};
    grid.m_ReferenceFontSize = 20;
    return grid;
}

}  // namespace

TrophyGallery& BuildDesignGrid(ScrollView& view, std::string folder) {
    // The gallery component sits on the scroll view's own object, as does its thumbnail importer.
    auto& gallery = view.Object().AddComponent<TrophyGallery>();
    gallery.m_Directory = std::move(folder);
    gallery.m_AllowSubOptions = false;
    // BuildGrid has to come before the content is read below, because it runs ScrollFrame on this
    // view.
    gallery.m_AutoGridLayoutCustom = BuildGrid(view);
    gallery.m_ViewportRectTransform = view.Frame();
    gallery.m_ContentTransform = view.m_Content->Transform();
    // Two pages are on screen during a swipe, so each has a cache of its own.
    gallery.m_TrophyThumbnailImporter = view.Object().AddComponent<TrophyThumbnailImporter>();

    // The gallery gets both kinds of card, with and without a title, and chooses between them
    // itself.
    gallery.m_CardWithTextBlueprint = Card(true);
    gallery.m_CardWithoutTextBlueprint = Card(false);
    gallery.m_CardOptionsBlueprint = CardOptions(false);
    // The developer variant differs from the usual options by its share button alone.
    gallery.m_CardOptionsDevModeBlueprint = CardOptions(true);
    gallery.m_DialogWithButtonsBlueprint = QuestionDialog();
    gallery.m_IconImages = {.m_IconNewDesign = Sprite::FromIcon("add_circle"),
                            .m_IconError = Sprite::FromIcon("error_outline"),
                            .m_IconMissing = Sprite::FromIcon("image_not_supported"),
                            .m_LoadingIcon = Sprite::FromIcon("autorenew")};
    return gallery;
}

}  // namespace Orivale::App
