#pragma once

#include "engine/scene/Component.h"

namespace Kiln {
class Canvas;
class RectTransform;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI {
class NestedScrollRect;
}

namespace Tarvanic::Orivale::Gallery {

enum class GalleryPanelID { MyDesigns, Gallery, Finalists, ShapeTheCup, TheOrivale };

/// One page of the gallery. It sits in a canvas of its own and holds a scroll view.
class GalleryPanel : public Kiln::Component {
public:
    Kiln::RectTransform& RectTransfrom();
    Kiln::Canvas* ParentCanvas();
    UI::NestedScrollRect* NestedScrollRect();
    void GetPanelInfo() const;

    GalleryPanelID galleryPanelID = GalleryPanelID::MyDesigns;

private:
    Kiln::Ref<Kiln::RectTransform> rectTransform;
    Kiln::Ref<Kiln::Canvas> parentCanvas;
    Kiln::Ref<UI::NestedScrollRect> nestedScrollRect;
};

}  // namespace Tarvanic::Orivale::Gallery
