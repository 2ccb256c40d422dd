/*
 * Builds a grid of cards from a folder's listing and carries out what is chosen on them. A card is
 * known by its index in that listing, so deleting and duplicating end by reading the folder again
 * and building all cards anew. Opening hands the parts of the file's path to the scene controller.
 * The options popup binds its buttons to one index, and each action removes the popup before it
 * does its work.
 */
#include "designfiles/gallery/TrophyGallery.h"

#include <utility>

#include "designfiles/gallery/GallerySceneController.h"
#include "designfiles/gallery/TrophyGalleryCard.h"
#include "designfiles/sharing/NativeSharingController.h"
#include "editor/strings/GalleryStrings.h"
#include "engine/canvas/controls/Selectable.h"
#include "settings/CustomSettings.h"
#include "settings/shell/ApplicationUtilities.h"
#include "ui/layout/GridLayoutGroupCellAutoSize.h"
#include "ui/popups/DialogWithButtons.h"

namespace Tarvanic::Orivale::Gallery {
namespace {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Features::ApplicationUtilities::ApplicationRemoveUnusedAssets;
namespace GalleryStrings = ::Orivale::LangaugeStrings::GalleryStrings;

// Until this delay after the first frame has passed, no cards are built and the lock on
// interaction stays, as ConstructGallery lifts it at its end.
constexpr float kConstructionDelay = 0.4F;

}  // namespace

void TrophyGallery::OnCreate() {
    // The methods that use the listing dereference this optional unchecked, so it has to be filled
    // before the first of them runs.
    m_TrophyGalleryDirectory.emplace(m_Directory);
    m_GallerySceneController = Kiln::FindComponent<GallerySceneController>();
    m_NativeSharingController = Kiln::FindComponent<IO::NativeSharingController>();
}

void TrophyGallery::OnFirstFrame() {
    StartTimer("ConstructGallery", kConstructionDelay, [this] { ConstructGallery(); });
}

void TrophyGallery::ConstructGallery() {
    DepopulateGallery();
    const auto& settings = CustomSettings::Settings();
    const int fileCount = m_TrophyGalleryDirectory->ReadProjectFolder();

    UI::Layout::GridLayoutGroupCellAutoSize& grid = *m_AutoGridLayoutCustom;
    // Five files and the card for a new design make six cells.
    grid.SetNumItemsInGrid(fileCount + (m_AddDefaultNewTrophyCard ? 1 : 0));
    // The same setting caps the importer's cache. With more cards in view than the cache has
    // entries, none would be unused, and the remaining requests would stay in the queue.
    grid.LimitCellsInView(settings.CapGalleryMaxPreviewCache, m_ViewpointBorderDistance);
    grid.SetEnabled(false);
    if (m_AddDefaultNewTrophyCard) {
        // The index of -1 lies outside the listing, so this card gets an empty path and asks for
        // no thumbnail.
        AddCard(m_CardWithTextBlueprint, TrophyGalleryCard::kNewDesignIndex, GalleryStrings::trophyNewDesignTitle);
    }
    for (int i = 0; i < fileCount; ++i) {
        AddCard(settings.GalleryCardShowFileNames ? m_CardWithTextBlueprint : m_CardWithoutTextBlueprint, i,
                m_TrophyGalleryDirectory->GetFileNameWithoutExtension(i));
    }
    grid.SetEnabled(true);
    Kiln::Layout::ForceUpdate();  // until they are placed, all cards would count as visible
    CustomSettings::LockdownAppInteraction(false);
}

void TrophyGallery::AddCard(const Kiln::Blueprint& blueprint, int fileIndex, std::string name) {
    Kiln::Instantiate(blueprint, m_ContentTransform)
        .GetComponent<TrophyGalleryCard>()
        ->InitialiseCard(*this, fileIndex, std::move(name),
                         m_TrophyGalleryDirectory->GetFullFilePathNameForIndex(fileIndex));
}

void TrophyGallery::DepopulateGallery() {
    for (const auto cards = m_ContentTransform->Children(); const Kiln::Transform* card : cards) {
        // Destroyed at once, so that the old cards are gone from the content before
        // ConstructGallery adds the new ones and forces the layout.
        Kiln::DestroyNow(card->Object());
    }
    ApplicationRemoveUnusedAssets::ForceFreeMemory();
}

void TrophyGallery::OpenProjectDesign(int fileIndex) {
    const TrophyGalleryDirectory& directory = *m_TrophyGalleryDirectory;
    // For the index -1 the file name comes out empty, which LoadTrophyDesign takes as a new
    // design; the directory is passed in either case.
    m_GallerySceneController->LoadTrophyDesign(directory.GetDirectoryName(),
                                               directory.GetFileNameWithoutExtension(fileIndex),
                                               directory.GetFileExtension(fileIndex));
}

void TrophyGallery::ShowCardSubOptions(int index, const Kiln::RectTransform& srcRectTransform) {
    // One popup at a time: a further long press is ignored until the first popup is removed.
    if (m_PopOverOptions || !m_AllowSubOptions) return;
    const bool isShareMode = CustomSettings::Settings().EnableGalleryShareMode;
    m_PopOverOptions = Kiln::Instantiate(isShareMode ? m_CardOptionsDevModeBlueprint : m_CardOptionsBlueprint,
                                         &m_ViewportRectTransform->Transform());
    m_PopOverOptions->GetComponent<Kiln::Button>()->Clicked.Subscribe(*this, &TrophyGallery::RemoveSubOptions);

    // Over the card, but wholly in view when the card is not.
    Kiln::RectTransform& options = Kiln::RectTransform::Of(m_PopOverOptions->Transform().Child(0).Object());
    const Kiln::Rect card = srcRectTransform.ScreenRect();
    const Kiln::Rect view = m_ViewportRectTransform->ScreenRect();
    // In a view from 0 to 1000, a card 300 high at 850 is moved to 700 and one at -50 to 0, while
    // one at 400 stays. This needs a card no higher than the view, or the upper limit would fall
    // below the lower.
    const float y = Kiln::Clamp(card.y, view.y, view.YMax() - card.height);
    options.SetSizeDelta(srcRectTransform.Size());
    // The position set is that of the pivot, hence the added share of the size: a pivot of 0.5 on
    // a card 200 wide at x 100 gives 200.
    options.SetScreenPosition(Kiln::Vector2{card.x, y} + card.Size() * options.Pivot());

    constexpr std::pair<std::string_view, void (TrophyGallery::*)(int)> kActions[] = {
        {"Delete", &TrophyGallery::DeleteTrophyFile},
        {"Share", &TrophyGallery::ShareTrophyFile},
        {"Duplicate", &TrophyGallery::DuplicateTrophyFile},
    };
    for (Kiln::Button* button : m_PopOverOptions->GetComponentsInChildren<Kiln::Button>()) {
        // The first word found in a button's name decides, and the break keeps a button from
        // getting two actions. A button without any of the words gets none.
        for (const auto& [word, action] : kActions) {
            if (button->Name().find(word) == std::string::npos) continue;
            button->Clicked.Subscribe(*this, std::bind_front(action, this, index));
            break;
        }
    }
}

void TrophyGallery::RemoveSubOptions() {
    // The member is emptied first, so a later call, such as the one from OnDisable, finds nothing
    // left to remove.
    Kiln::SceneObject* options = std::exchange(m_PopOverOptions, nullptr);
    if (!options) return;
    for (Kiln::Button* button : options->GetComponentsInChildren<Kiln::Button>()) button->Clicked.Clear();
    Kiln::Destroy(*options);
}

void TrophyGallery::DeleteTrophyFile(int index) {
    RemoveSubOptions();
    // Kept in a member because the answer arrives later, through the dialog's callback.
    m_SelectedFileIndex = index;
    Kiln::Instantiate(m_DialogWithButtonsBlueprint)
        .GetComponent<UI::DialogWithButtons>()
        ->SetDialogOutput(GalleryStrings::dlgDeleteTrophyTitle, GalleryStrings::dlgDeleteTrophyBody,
                          GalleryStrings::dlgDeleteTrophyButtonleft, GalleryStrings::dlgDeleteTrophyButtonRight,
                          [this](bool action) { DeleteFileCallback(action); });
}

void TrophyGallery::DeleteFileCallback(bool action) {
    // Reset whatever the answer, so that a second answer finds -1 and deletes nothing.
    const int index = std::exchange(m_SelectedFileIndex, -1);
    if (!action || index < 0) return;
    // Done while the old listing stands: after ConstructGallery the same index may belong to
    // another file. It also takes a request for this file out of the importer's queue.
    m_TrophyThumbnailImporter->MarkPreviewImageUnused(m_TrophyGalleryDirectory->GetFullFilePathNameForIndex(index));
    m_TrophyGalleryDirectory->DeleteTrophyFile(index);
    ConstructGallery();
}

void TrophyGallery::DuplicateTrophyFile(int index) {
    RemoveSubOptions();
    m_TrophyGalleryDirectory->DuplicateTrophyFile(index);
    ConstructGallery();
}

void TrophyGallery::ShareTrophyFile(int index) {
    RemoveSubOptions();
    // A scene may do without the sharing controller; choosing to share then just closes the
    // options.
    if (m_NativeSharingController) {
        m_NativeSharingController->ShareFileViaMail(m_TrophyGalleryDirectory->GetFullFilePathNameForIndex(index));
    }
}

bool TrophyGallery::IsRectInViewport(const Kiln::RectTransform& targetRect) const {
    Kiln::Matrix3 toViewport{1};
    for (const Kiln::RectTransform* rect = &targetRect; rect && rect != m_ViewportRectTransform;
         rect = rect->Parent()) {
        // Each parent's transform is applied on the left, so the product leads from the target's
        // own space up to that of the viewport.
        toViewport = rect->LocalToParent() * toViewport;
    }
    const Kiln::Rect local = targetRect.LocalRect();
    // Two opposite corners are enough as long as no transform on the way tilts the rectangle.
    // Sorting them with min and max below covers mirrored axes.
    const Kiln::Vector2 a = toViewport * Kiln::Vector3{local.Min(), 1};
    const Kiln::Vector2 b = toViewport * Kiln::Vector3{local.Max(), 1};

    Kiln::Rect band = m_ViewportRectTransform->LocalRect();
    band.y -= m_ViewpointBorderDistance;
    // The border is added above and below but not at the sides: with 128, a view from 0 to 1000
    // becomes a band from -128 to 1128, and cards ask for their thumbnails before they scroll into
    // view.
    band.height += 2 * m_ViewpointBorderDistance;
    return band.Overlaps(Kiln::Rect::FromMinMax(glm::min(a, b), glm::max(a, b)));
}

}  // namespace Tarvanic::Orivale::Gallery
