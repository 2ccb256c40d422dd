#pragma once

#include <memory>
#include <optional>
#include <string>

#include "designfiles/gallery/TrophyGalleryDirectory.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scene.h"

namespace Kiln {
struct Sprite;
}
namespace Tarvanic::Orivale::IO {
class NativeSharingController;
}
namespace Tarvanic::Orivale::UI::Layout {
class GridLayoutGroupCellAutoSize;
}

namespace Tarvanic::Orivale::Gallery {

class GallerySceneController;
class TrophyThumbnailImporter;

/// A scrolling grid of cards, one for each file of a folder, with the options that a long press on a card offers.
class TrophyGallery : public Kiln::Component {
public:
    struct IconImages {
        std::shared_ptr<Kiln::Sprite> m_IconNewDesign;
        std::shared_ptr<Kiln::Sprite> m_IconError;
        std::shared_ptr<Kiln::Sprite> m_IconMissing;
        std::shared_ptr<Kiln::Sprite> m_LoadingIcon;
    };

    /// Reads the folder and replaces all cards.
    void ConstructGallery();
    void DepopulateGallery();
    /// An index outside the listing starts a new design.
    void OpenProjectDesign(int fileIndex);

    void ShowCardSubOptions(int index, const Kiln::RectTransform& srcRectTransform);
    void RemoveSubOptions();
    /// Asks first.
    void DeleteTrophyFile(int index);
    void DuplicateTrophyFile(int index);
    void ShareTrophyFile(int index);

    /// Whether a rectangle below the viewport overlaps it, or the border above and beneath it.
    bool IsRectInViewport(const Kiln::RectTransform& targetRect) const;

    /// Each makes a `TrophyGalleryCard`.
    Kiln::Blueprint m_CardWithTextBlueprint;
    Kiln::Blueprint m_CardWithoutTextBlueprint;
    /// A button that closes the options. Its first child is laid over the card, and holds buttons whose names contain
    /// "Delete", "Share" or "Duplicate". The second is for the gallery's share mode.
    Kiln::Blueprint m_CardOptionsBlueprint;
    Kiln::Blueprint m_CardOptionsDevModeBlueprint;
    Kiln::Blueprint m_DialogWithButtonsBlueprint;
    IconImages m_IconImages;
    /// The degrees of each step of the loading icon.
    float m_IconRotation = 12;
    bool m_AddDefaultNewTrophyCard = false;
    bool m_AllowSubOptions = true;
    /// A folder of the data folder.
    std::string m_Directory;
    Kiln::Ref<Kiln::RectTransform> m_ViewportRectTransform;
    Kiln::Ref<Kiln::Transform> m_ContentTransform;
    float m_ViewpointBorderDistance = 128;
    Kiln::Ref<UI::Layout::GridLayoutGroupCellAutoSize> m_AutoGridLayoutCustom;
    Kiln::Ref<TrophyThumbnailImporter> m_TrophyThumbnailImporter;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override { RemoveSubOptions(); }

    void AddCard(const Kiln::Blueprint& blueprint, int fileIndex, std::string name);
    void DeleteFileCallback(bool action);

    std::optional<TrophyGalleryDirectory> m_TrophyGalleryDirectory;
    Kiln::Ref<GallerySceneController> m_GallerySceneController;
    Kiln::Ref<IO::NativeSharingController> m_NativeSharingController;
    Kiln::Ref<Kiln::SceneObject> m_PopOverOptions;
    int m_SelectedFileIndex = -1;  // awaits the answer to the question of its deletion
};

}  // namespace Tarvanic::Orivale::Gallery
