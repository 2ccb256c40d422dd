/*
 * Builds square buttons that carry a picture over a caption, with the small helpers they share.
 * The `AddTile` that takes an icon name turns it into a sprite and hands over to the other one,
 * which makes the button, outlines its face and then adds picture and caption. `KeepUpdated`
 * serves whatever has to follow a value that raises no event: it adds a component that runs a
 * callback late in the frame, and `Outline` colours its border that way.
 */
#include "app/interface/Tiles.h"

#include "ui/layout/UIButtonTextPlatformAdjust.h"

namespace Orivale::App {

using namespace Kiln;

namespace {

constexpr float kTileRadius = 22;

class Updater final : public Component {
public:
    explicit Updater(std::function<void()> show) : m_Show(std::move(show)) {}

private:
    void OnLateUpdate() override { m_Show(); }

    std::function<void()> m_Show;
};

/// Turns a face into a faint wash within a line of its full tint.
void Outline(Graphic& face) {
    face.m_Color = Colors::kWhite.WithAlpha(0.16F);
    auto& line = Box(face.Object(), "Line").Stretch().Paint(Colors::kClear, kTileRadius).Get<Image>();
    line.m_BorderWidth = 3.5F;
    // The button changes the face's tint and leaves `m_Color` alone, so the line has to copy the
    // tint each frame. The updater sits on the line, a child of the face, which keeps both
    // references valid for as long as it runs.
    KeepUpdated(line.Object(), [&face, &line] { line.m_Color = face.Tint(); });
}

}  // namespace

IconButton& AddIconButton(Widget widget, float inset, float cornerRadius, std::function<void()> onClick) {
    widget.Add<Graphic>();
    auto& button = widget.Add<IconButton>();
    button.m_TargetGraphic = Box(widget, "Face").Stretch(inset).Paint(Colors::kWhite, cornerRadius).Get<Image>();
    button.m_HoverGraphic =
        Box(widget, "Hover").Stretch(inset).Paint(Theme::kText.WithAlpha(0.08F), cornerRadius).Get<Image>();
    button.m_HoverGraphic->SetEnabled(false);
    button.SetTints(Theme::Tints(Colors::kClear));
    if (onClick) button.Clicked.Subscribe(std::move(onClick));
    return button;
}

Control<Label> TileCaption(Widget parent, std::string text) {
    const Control<Label> label = CenteredText(parent, std::move(text), TextStyle::Caption);
    label->m_Color = Lerp(Theme::kMuted, Theme::kText, 0.5F);
    label->m_Wrap = false;
    label.Add<Tarvanic::Orivale::UI::UIButtonTextPlatformAdjust>();
    return label;
}

Tile AddTile(Widget parent, std::string caption, std::shared_ptr<Sprite> picture, std::function<void()> onClick) {
    const Widget tile = Box(parent, caption);
    IconButton& button = AddIconButton(tile, 7, kTileRadius, std::move(onClick));
    Outline(*button.m_TargetGraphic);
    const Control<Image> image = Picture(tile, std::move(picture));
    // On a 160-unit tile the picture gets 96 by 76.8 units, and the caption the band from 17.6 to
    // 52.8 units above the bottom.
    image.Anchor({0.2F, 0.37F}, {0.8F, 0.85F});
    TileCaption(tile, std::move(caption)).Anchor({0, 0.11F}, {1, 0.33F});
    return {button, *image};
}

Tile AddTile(Widget parent, std::string caption, std::string icon, std::function<void()> onClick) {
    return AddTile(parent, std::move(caption), Sprite::FromIcon(std::move(icon)), std::move(onClick));
}

Widget PanelCard(Widget parent, std::string name) {
    return Box(parent, std::move(name)).Pin({0, 1}, {}, Vector2{kTileSize}).Fill(Theme::kPanel, kTileRadius + 7);
}

void KeepUpdated(Widget widget, std::function<void()> show) {
    widget.Add<Updater>(std::move(show));
}

}  // namespace Orivale::App
