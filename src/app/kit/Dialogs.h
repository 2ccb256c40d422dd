#pragma once

#include "app/kit/Controls.h"

namespace Orivale::App {

/// What every overlay is made of: a canvas with a scrim, and on it a card that is a column.
struct Overlay {
    Widget canvas;
    /// Holds the other two; fade this.
    Widget all;
    Widget scrim;
    Widget card;
};

/// A card as high as its content.
Overlay DialogOverlay(std::string name, std::optional<Form> form = {}, float width = 520);
/// A card that fills most of the screen.
Overlay SheetOverlay(std::string name, std::optional<Form> form = {});
/// A title, with a close button at the right if `onClose` is set.
Control<Kiln::Label> TitleBar(Widget card, std::string title, std::function<void()> onClose = {});
/// A row for a card's buttons, which sit at the right.
Widget ButtonRow(Widget card);

/// With a `GenericDialogPopup`.
Kiln::Blueprint MessageDialog(Form form);
/// With a `DialogWithButtons`, whose left button has this icon and style.
Kiln::Blueprint QuestionDialog(std::optional<Form> form = {}, std::string icon = "delete",
                               ButtonStyle style = ButtonStyle::Danger);
/// With a `GenericLoadingBarPopup`.
Kiln::Blueprint LoadingBarDialog(Form form);
/// With a `PanelSharingCameraBlocker`.
Kiln::Blueprint SharingBlocker();
/// Keeps every press from what lies behind it, and shows nothing.
Kiln::Blueprint InputShield();
/// A `GenericCanvasPopup` that shows a text of `assets/texts/`.
Kiln::Blueprint TextSheet(std::string title, std::string textName, Form form);

/// Adds a `DialogPopupController` to the scene.
void BuildDialogController();

}  // namespace Orivale::App
