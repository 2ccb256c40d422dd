/*
 * Finds a page's rect, parent canvas and child scroll view on first use and keeps them for later
 * calls. A canvas or scroll view that was not found gives null and is looked up again next time.
 */
#include "designfiles/gallery/GalleryPanel.h"

#include "engine/canvas/Canvas.h"
#include "foundation/text/EnumNames.h"
#include "ui/gallery/NestedScrollRect.h"

namespace Tarvanic::Orivale::Gallery {

Kiln::RectTransform& GalleryPanel::RectTransfrom() {
    if (!rectTransform) rectTransform = Kiln::RectTransform::Of(Object());
    return *rectTransform;
}

Kiln::Canvas* GalleryPanel::ParentCanvas() {
    if (!parentCanvas) parentCanvas = Object().GetComponentInParent<Kiln::Canvas>();
    return parentCanvas;
}

UI::NestedScrollRect* GalleryPanel::NestedScrollRect() {
    if (!nestedScrollRect) nestedScrollRect = Object().GetComponentInChildren<UI::NestedScrollRect>();
    return nestedScrollRect;
}

void GalleryPanel::GetPanelInfo() const {
    // The logged index is the parent's place among its siblings, not the panel's own, and 0
    // without a parent.
    const Kiln::Transform* parent = Transform().Parent();
    Kiln::Log::Info("{}  {}  SibilingIndex: {} ", Name(), TarvanicStudios::Core::EnumName(galleryPanelID),
                    parent ? parent->SiblingIndex() : 0);
}

}  // namespace Tarvanic::Orivale::Gallery
