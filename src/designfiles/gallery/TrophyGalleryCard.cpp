/*
 * Runs one card by checking, each frame, for a long press and for whether the card is in or near
 * the viewport. Entering that band requests a thumbnail from the shared importer, and leaving it
 * gives the thumbnail back. The import result that comes with the thumbnail decides whether the
 * card can be opened, which icon it shows and whether it goes on watching the viewport. The card
 * for a new design skips all of this and is ready at once.
 */
#include "designfiles/gallery/TrophyGalleryCard.h"

#include <utility>

#include "designfiles/gallery/TrophyGallery.h"
#include "editor/strings/GalleryStrings.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Time.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::Gallery {
namespace {

using IO::eImportErrors;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
namespace GalleryStrings = ::Orivale::LangaugeStrings::GalleryStrings;

// With the gallery's default of 12 degrees a step, 30 steps a second make one full turn.
constexpr float kIconStepSeconds = 1.0F / 30;

}  // namespace

void TrophyGalleryCard::InitialiseCard(TrophyGallery& trophyGallery, int fileIndex, std::string name,
                                       std::string fullPathName) {
    m_TrophyGallery = trophyGallery;
    m_FileIndex = fileIndex;
    m_FullPathName = std::move(fullPathName);
    // CanOpen refuses this state, so taps do nothing until the importer has answered.
    m_FileResult = eImportErrors::NotImported;
    m_TrophyDesignName = name.empty() ? GalleryStrings::trophyMissingName : std::move(name);
    m_RequiresThumbnail = !m_FullPathName.empty();
    if (fileIndex == kNewDesignIndex) SetupNewDesignThumbnail();
}

void TrophyGalleryCard::OpenProjectDesign() {
    if (CanOpen()) m_TrophyGallery->OpenProjectDesign(m_FileIndex);
}

void TrophyGalleryCard::OnPointerDown(Kiln::PointerEvent& /*event*/) {
    m_IsPressed = true;
    m_PressStartTime = Kiln::Time::Real();
}

void TrophyGalleryCard::OnPointerUp(Kiln::PointerEvent& event) {
    // A long press has already cleared the flag in OnUpdate, so lifting the finger does not open
    // the design as well. IsLongPress is asked again for a release that comes before OnUpdate has
    // noticed.
    if (std::exchange(m_IsPressed, false) && !event.isDragging && !IsLongPress()) OpenProjectDesign();
}

void TrophyGalleryCard::OnUpdate() {
    if (m_FileIndex == kNewDesignIndex) return;
    if (m_IsPressed && IsLongPress()) {
        m_IsPressed = false;
        m_TrophyGallery->ShowCardSubOptions(m_FileIndex, Frame());
    }
    if (!m_RequiresThumbnail) return;

    const bool isInViewPort = m_TrophyGallery->IsRectInViewport(Frame());
    // This holds in each frame until the texture arrives; RequestPreviewTexture returns early
    // while the path is queued.
    if (isInViewPort && !m_ThumbnailRawImage->m_Texture) RequestPreviewTexture();
    // Only the step from inside to outside releases, so each visit gives its thumbnail back once.
    if (!isInViewPort && m_WasInViewPort) ReleaseThumbnialTexture();
    m_WasInViewPort = isInViewPort;
}

void TrophyGalleryCard::OnDisable() {
    CanvasBehaviour::OnDisable();
    m_IsPressed = false;
    // A card that is disabled in view gets no further update to notice that it has left, so it
    // releases here.
    if (std::exchange(m_WasInViewPort, false)) ReleaseThumbnialTexture();
}

bool TrophyGalleryCard::CanOpen() const {
    // A design without a thumbnail is still a design and opens.
    return m_FileResult == eImportErrors::Success || m_FileResult == eImportErrors::MissingThumbnail;
}

bool TrophyGalleryCard::IsLongPress() const {
    return Kiln::Time::Real() - m_PressStartTime > CustomSettings::Settings().LongClickPeriod;
}

void TrophyGalleryCard::SetupNewDesignThumbnail() {
    Object().SetName(m_TrophyDesignName);
    m_FileResult = eImportErrors::Success;
    m_RequiresThumbnail = false;
    m_ThumbnailRawImage->m_Color = m_EmptyCardColor;
    ShowIcon(m_TrophyGallery->m_IconImages.m_IconNewDesign);
    ShowTitle(GalleryStrings::trophyNewDesignTitle, true);
    if (m_TextBackground) m_TextBackground->SetActive(false);
}

void TrophyGalleryCard::RequestPreviewTexture() {
    TrophyThumbnailImporter& importer = *m_TrophyGallery->m_TrophyThumbnailImporter;
    // Otherwise the loading icon would start afresh in every frame of the wait.
    if (importer.IsPathInQueuedPreviews(m_FullPathName)) return;
    // Has to come before the request: a cached preview is delivered inside RequestPreviewImage,
    // and an icon started after that would cover the picture and keep turning.
    ShowLoadingIcon();
    // The size belongs to the importer, not to the request, so the latest card to ask sets it for
    // all that are waiting.
    importer.m_SufficientEdge = Kiln::RoundToInt(Frame().ScreenRect().width);
    // The card may be destroyed before its turn comes, so the reference is tested before use.
    importer.RequestPreviewImage(m_FullPathName, [card = Kiln::Ref{this}](const auto& thumbData) {
        if (card) card->ImportPreviewCallback(thumbData);
    });
}

void TrophyGalleryCard::ImportPreviewCallback(const TrophyThumbnailImporter::ThumbnailData& thumbData) {
    StopLoadingIcon();
    Object().SetName(m_TrophyDesignName);
    m_FileResult = thumbData.m_ImportResult;
    // After a failure the card stops watching the viewport and does not ask again. After a success
    // it goes on, to release the texture and fetch it again later.
    m_RequiresThumbnail = m_FileResult == eImportErrors::Success;

    // A white tint without a texture would hide the white icon.
    m_ThumbnailRawImage->m_Texture = thumbData.m_Texture;
    m_ThumbnailRawImage->m_Color = thumbData.m_Texture ? Kiln::Colors::kWhite : m_EmptyCardColor;
    const TrophyGallery::IconImages& icons = m_TrophyGallery->m_IconImages;
    ShowIcon(m_FileResult == eImportErrors::MissingThumbnail ? icons.m_IconMissing : icons.m_IconError);
    m_IconImage->Object().SetActive(!thumbData.m_Texture);
    ShowTitle(m_TrophyDesignName, false);
    if (auto* button = GetComponent<Kiln::Button>()) button->SetInteractable(CanOpen());
}

// The importer may keep the texture in its cache, so scrolling back can get it without reading the
// file. A request still in the queue is withdrawn.
void TrophyGalleryCard::ReleaseThumbnialTexture() {
    m_ThumbnailRawImage->m_Texture = nullptr;
    m_ThumbnailRawImage->m_Color = m_EmptyCardColor;
    // Either may already be gone when the scene is torn down.
    if (m_TrophyGallery && m_TrophyGallery->m_TrophyThumbnailImporter) {
        m_TrophyGallery->m_TrophyThumbnailImporter->MarkPreviewImageUnused(m_FullPathName);
    }
    StopLoadingIcon();
}

void TrophyGalleryCard::ShowIcon(std::shared_ptr<Kiln::Sprite> sprite) {
    m_IconImage->m_Sprite = std::move(sprite);
    m_IconImage->m_Color = Kiln::Colors::kWhite;
}

void TrophyGalleryCard::ShowTitle(std::string title, bool autoSize) {
    if (!m_TextTitle) return;
    m_TextTitle->m_AutoSize = autoSize;
    m_TextTitle->SetText(std::move(title));
}

void TrophyGalleryCard::ShowLoadingIcon() {
    // Ends an earlier timer first, so that two never turn the icon together.
    StopLoadingIcon();
    ShowIcon(m_TrophyGallery->m_IconImages.m_LoadingIcon);
    m_IconImage->Object().SetActive(true);
    m_ThumbnailRawImage->m_Color = m_EmptyCardColor;
    StartRepeatingTimer("RotateIcon", 0, kIconStepSeconds, [this] { RotateIcon(); });
}

void TrophyGalleryCard::StopLoadingIcon() {
    m_IconImage->Transform().SetLocalRotation({});
    CancelAllTimers();
}

void TrophyGalleryCard::RotateIcon() {
    m_IconImage->Transform().RotateLocal(Kiln::Euler(0, 0, -m_TrophyGallery->m_IconRotation));
}

}  // namespace Tarvanic::Orivale::Gallery
