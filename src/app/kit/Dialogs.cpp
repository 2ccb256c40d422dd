/*
 * Builds the overlays that lie over the rest of the interface: dialogs, sheets, a loading bar and
 * blockers. `MakeOverlay` gives the dialogs and sheets a shared structure, a canvas holding one
 * panel with a scrim and a card, and `DialogOverlay` and `SheetOverlay` then place and size the
 * card. The functions that return a `Blueprint` build nothing when called; they capture their
 * settings by value, and each run of the blueprint makes a new canvas, adds the popup component,
 * connects its parts and returns the object. `BuildDialogController` stores two such blueprints
 * for later use.
 */
#include "app/kit/Dialogs.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "ui/popups/DialogPopupController.h"
#include "ui/popups/DialogWithButtons.h"
#include "ui/popups/GenericCanvasPopup.h"
#include "ui/popups/GenericDialogPopup.h"
#include "ui/popups/GenericLoadingBarPopup.h"
#include "ui/popups/PanelSharingCameraBlocker.h"
#include "ui/text/TypesetAutoSizeTriggers.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Theme;
using namespace Tarvanic::Orivale::UI;

namespace {

Overlay MakeOverlay(std::string name, int sortOrder, std::optional<Form> form) {
    const Widget canvas = ScreenCanvas(std::move(name), sortOrder, form);
    const Widget all = Box(canvas, "Overlay").Stretch();
    const Widget scrim = Box(all, "Scrim").Stretch().Fill(kScrim);
    return {canvas, all, scrim, Box(all, "Card").Fill(kPanel, kPanelRadius)};
}

/// Asks a column for the height of a label's text, up to what a card has room for on the smallest canvas.
class MessageRoom final : public CanvasBehaviour, public LayoutSource {
public:
    explicit MessageRoom(Label& label) : m_Label(label) {}

    LayoutSizes Sizes(Axis axis) const override {
        constexpr float kMostHeight = 210;
        if (axis != Axis::Vertical) return {};
        // The height depends on the width the room already has, so the width must be settled
        // first. A text 57.2 units high asks for 58 + 1 = 59, the spare unit guarding against
        // rounding; one of 300 gets 210, and the label then has to shrink its letters.
        return {.preferred = std::min(std::ceil(m_Label->PreferredSize(Frame().Size().x).y) + 1, kMostHeight)};
    }

private:
    Ref<Label> m_Label;
};

/// A dialog's message. One that is too long gets smaller letters, so that the buttons stay on the screen.
Label& MessageText(Widget card) {
    const Widget room = Box(card, "Message");
    const Control<Label> label = Text(room, "");
    // Auto-sizing may go down from the style's own size but not above it, so a short message keeps
    // normal letters.
    label->m_MaxFontSize = label->FontSize();
    label.Stretch().Add<Tarvanic::Orivale::UI::Layout::TypesetAutoSizeTextController>();
    room.Add<MessageRoom>(*label);
    return *label;
}

template <class Popup>
Popup& AddPopup(const Overlay& overlay) {
    auto& popup = overlay.canvas.Add<Popup>();
    // The component sits on the canvas, above the panel it is given, so it stays active even if
    // that panel is switched off.
    popup.m_TargetPanel = overlay.all.Object();
    return popup;
}

}  // namespace

Overlay DialogOverlay(std::string name, std::optional<Form> form, float width) {
    const Overlay overlay = MakeOverlay(std::move(name), Order::kDialog, form);
    // The height of 0 is only a start: `FitHeight` sizes the card to its column. Sheets have a
    // fixed height instead, which their scrolling content can fill.
    overlay.card.Pin({0.5F, 0.5F}, {}, {width, 0}).Column(16, Padding::All(kMargin + 4)).FitHeight();
    return overlay;
}

Overlay SheetOverlay(std::string name, std::optional<Form> form) {
    const Overlay overlay = MakeOverlay(std::move(name), Order::kSheet, form);
    // Without a given form the current one decides, at the time the overlay is built. The compact
    // card is smaller and also has tighter spacing and padding, to leave more of it for content.
    if (form.value_or(CurrentForm()) == Form::Compact) {
        overlay.card.Pin({0.5F, 0.5F}, {}, {816, 424})
            .Column(8, {.left = kMargin, .right = kMargin, .top = kGap, .bottom = kGap});
    } else {
        overlay.card.Pin({0.5F, 0.5F}, {}, {900, 640}).Column(16, Padding::All(kMargin + 4));
    }
    return overlay;
}

Control<Label> TitleBar(Widget card, std::string title, std::function<void()> onClose) {
    const Widget bar = Box(card, "Title Bar").Row();
    const Control<Label> label = Text(bar, std::move(title), TextStyle::Title);
    label.Grow();
    // An empty `onClose` leaves the button out, for dialogs that are closed by other means. The
    // growing label pushes the button to the right end.
    if (onClose) PushButton(bar, "close", "", ButtonStyle::Plain, std::move(onClose));
    return label;
}

Widget ButtonRow(Widget card) {
    return Box(card, "Buttons").Row(kGap, {.top = 4}, Alignment::kMiddleRight);
}

Blueprint MessageDialog(Form form) {
    return [form](Transform*) -> SceneObject& {
        const Overlay overlay = DialogOverlay("Message Dialog", form, 560);
        auto& dialog = AddPopup<GenericDialogPopup>(overlay);
        dialog.m_DialogTitle = *TitleBar(overlay.card, "");
        dialog.m_DialogComment = MessageText(overlay.card);
        // `dialog` is a reference to the component, so the callbacks stay valid after this
        // function returns. They belong to children of the dialog's own canvas and go away with
        // it.
        PushButton(ButtonRow(overlay.card), "check", "ok", ButtonStyle::Primary, [&dialog] { dialog.ClosePopup(); });
        OnClick(overlay.scrim, [&dialog] { dialog.ClosePopupDelayed(); });
        return dialog.Object();
    };
}

Blueprint QuestionDialog(std::optional<Form> form, std::string icon, ButtonStyle style) {
    return [=](Transform*) -> SceneObject& {
        const Overlay overlay = DialogOverlay("Question Dialog", form);
        auto& dialog = AddPopup<DialogWithButtons>(overlay);
        dialog.m_DialogTitle = *TitleBar(overlay.card, "");
        dialog.m_DialogComment = MessageText(overlay.card);
        const Widget buttons = ButtonRow(overlay.card);
        // The left button answers true and the right one false. The scrim has no click handler
        // here, unlike in `MessageDialog`, so a click outside the card gives no answer.
        dialog.m_TextButtonLeft =
            LabelOf(PushButton(buttons, icon, "confirm", style, [&dialog] { dialog.ButtonAction(true); }));
        dialog.m_TextButtonRight = LabelOf(
            PushButton(buttons, "close", "cancel", ButtonStyle::Secondary, [&dialog] { dialog.ButtonAction(false); }));
        return dialog.Object();
    };
}

Blueprint LoadingBarDialog(Form form) {
    return [form](Transform*) -> SceneObject& {
        constexpr float kWidth = 380;
        const Overlay overlay = DialogOverlay("Loading Bar", form, kWidth);
        overlay.scrim.Fill(Colors::kClear);
        // Moves the card from the centre to 32 units above the bottom edge, and sets a narrower
        // spacing and padding.
        overlay.card.Pin({0.5F, 0}, {0, 32}, {kWidth, 0}).Column(kGap, Padding::All(kMargin));
        Text(overlay.card, "Loading design", TextStyle::Heading);
        RectTransform& fill = ProgressBar(overlay.card);
        fill.SetPivot({0, 0.5F});
        // The fill gets the full inner width of the card, 380 less both margins. With its anchors
        // and pivot at the left, a change of its width or scale keeps the left end in place.
        fill.SetSizeDelta({kWidth - 2 * kMargin, 0});
        AddPopup<GenericLoadingBarPopup>(overlay).m_FillRectTransform = fill;
        return overlay.canvas.Object();
    };
}

Blueprint SharingBlocker() {
    return [](Transform*) -> SceneObject& {
        const Overlay overlay = DialogOverlay("Sharing Blocker", {}, 380);
        overlay.scrim.Fill(kBackground);
        Glyph(overlay.card, "share", 44, kAccent);
        auto& blocker = AddPopup<PanelSharingCameraBlocker>(overlay);
        blocker.m_Status = *CenteredText(overlay.card, "Sharing your trophy", TextStyle::Heading);

        auto& camera = CreateObject("Blocker Camera", overlay.canvas.Object()).AddComponent<Camera>();
        // An empty culling mask means that the camera draws no objects, just its background
        // colour. It starts disabled, and as a child of the canvas it is destroyed along with it.
        camera.m_CullingMask = 0;
        camera.m_Background = kBackground;
        camera.SetEnabled(false);
        blocker.m_BlockerCamera = camera;
        return overlay.canvas.Object();
    };
}

Blueprint InputShield() {
    return [](Transform*) -> SceneObject& {
        // One step below the sheets, so a sheet can still be used while the shield catches the
        // pointer for canvases of lower order.
        const Widget canvas = ScreenCanvas("Input Shield", Order::kSheet - 1);
        Box(canvas, "Shield").Stretch().Add<Graphic>();
        return canvas.Object();
    };
}

Blueprint TextSheet(std::string title, std::string textName, Form form) {
    return [=](Transform*) -> SceneObject& {
        const Overlay overlay = SheetOverlay(title, form);
        auto& popup = overlay.canvas.Add<GenericCanvasPopup>();
        popup.m_BackgroundBlocker = overlay.scrim.Object();
        popup.m_Panel = overlay.card.Object();
        const auto close = [&popup] { popup.ClosePanel(); };
        OnClick(overlay.scrim, close);
        TitleBar(overlay.card, title, close);
        // The text is read each time the sheet is built. The right padding keeps it clear of the
        // scroll bar.
        Text(ScrollColumn(overlay.card, "Page", kGap, {.right = kMargin}), AssetText(textName));
        return popup.Object();
    };
}

void BuildDialogController() {
    auto& dialogs = CreateObject("Dialogs").AddComponent<DialogPopupController>();
    // No dialog exists yet after this; the controller gets one blueprint for each form.
    dialogs.m_DialogPopup_S169 = MessageDialog(Form::Compact);
    dialogs.m_DialogPopup_XL43 = MessageDialog(Form::Large);
}

}  // namespace Orivale::App
