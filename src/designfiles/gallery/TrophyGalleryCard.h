#pragma once

#include <memory>
#include <string>

#include "designfiles/gallery/TrophyThumbnailImporter.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"

namespace Tarvanic::Orivale::Gallery {

class TrophyGallery;

/// One design in a grid. It holds its thumbnail only while it is in or near the viewport. A tap opens the design and a
/// long press its options.
class TrophyGalleryCard : public Kiln::CanvasBehaviour, public Kiln::PressHandler {
public:
    static constexpr int kNewDesignIndex = -1;

    void InitialiseCard(TrophyGallery& trophyGallery, int fileIndex, std::string name, std::string fullPathName);
    /// Does nothing while the thumbnail is on its way, or when the file has turned out not to be a design.
    void OpenProjectDesign();

    const std::string& Title() const { return m_TrophyDesignName; }
    IO::eImportErrors FileResult() const { return m_FileResult; }

    void OnPointerDown(Kiln::PointerEvent& event) override;
    void OnPointerUp(Kiln::PointerEvent& event) override;

    /// A card without a title has neither of these two.
    Kiln::Ref<Kiln::SceneObject> m_TextBackground;
    Kiln::Ref<Kiln::Label> m_TextTitle;
    Kiln::Ref<Kiln::RawImage> m_ThumbnailRawImage;
    Kiln::Ref<Kiln::Image> m_IconImage;
    Kiln::Color m_EmptyCardColor;

private:
    void OnUpdate() override;
    void OnDisable() override;

    bool CanOpen() const;
    bool IsLongPress() const;
    void SetupNewDesignThumbnail();
    void RequestPreviewTexture();
    void ImportPreviewCallback(const TrophyThumbnailImporter::ThumbnailData& thumbData);
    void ReleaseThumbnialTexture();
    void ShowIcon(std::shared_ptr<Kiln::Sprite> sprite);
    void ShowTitle(std::string title, bool autoSize);
    void ShowLoadingIcon();
    void StopLoadingIcon();
    void RotateIcon();

    Kiln::Ref<TrophyGallery> m_TrophyGallery;
    std::string m_TrophyDesignName = "Unknown";
    std::string m_FullPathName;
    int m_FileIndex = 0;
    IO::eImportErrors m_FileResult = IO::eImportErrors::NotImported;
    bool m_RequiresThumbnail = false;
    bool m_WasInViewPort = false;
    bool m_IsPressed = false;
    double m_PressStartTime = 0;
};

}  // namespace Tarvanic::Orivale::Gallery
