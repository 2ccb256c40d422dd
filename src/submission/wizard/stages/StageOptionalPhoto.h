#pragma once

#include <memory>
#include <string>

#include "engine/platform/MediaPicker.h"
#include "submission/wizard/StagePanelBase.h"
#include "submission/wizard/stages/OptionalAssetFile.h"

namespace Kiln {
class AspectRatioFitter;
class Button;
class RawImage;
class Texture;
}  // namespace Kiln

namespace Orivale::Submission {

/// The optional photo, from the album or the camera, kept between attempts as a JPEG file.
class StageOptionalPhoto : public StageGeneric {
public:
    /// Null and empty while there is no photo.
    const std::shared_ptr<Kiln::Texture>& MediaPhotoTexture() const { return m_Texture; }
    const std::vector<std::uint8_t>& MediaPhotoJpgBytes() const { return m_JpgBytes; }

    void PickImageFromAlbum() { Pick(Kiln::PickSource::Album); }
    void PickImageFromCamera() { Pick(Kiln::PickSource::Camera); }
    /// A pick that was cancelled or failed leaves the photo as it is.
    void PickImageFinished(Kiln::PickResult reason, const Kiln::Bitmap& image);
    void SetNewPhotoTexture(const Kiln::Bitmap& image, std::string name = "Photo");
    void DeletePhoto();
    /// A developer's aid: takes "OptionalPhotoTest.jpg" from the project folder.
    void ImportDummyPhoto();
    std::string GetAssetInfo() const;

    void InitialiseSubmissionAsset();
    void ImportSubmissionAsset();
    void ExportSubmissionAsset() const;

    Kiln::Ref<Kiln::RawImage> optionalPhotoImage;
    /// Shown while there is no photo.
    Kiln::Ref<Kiln::SceneObject> backgroundText;
    Kiln::Ref<Kiln::Button> openCameraButton;
    std::shared_ptr<Kiln::Texture> missingPhotoTexture;

private:
    void OnCreate() override;
    void OnEnable() override { SetButtonStates(); }
    void OnFirstFrame() override { InitialiseSubmissionAsset(); }
    void OnDestroy() override { DestroyPhoto(); }

    void SetButtonStates() const;
    void Pick(Kiln::PickSource source);
    void DestroyPhoto();
    void SetupMissingPhoto() const;
    void SetupUserPhoto(const Kiln::Bitmap& image, std::string name);

    OptionalAssetFile m_File{"photo.jpg"};
    Kiln::Ref<Kiln::AspectRatioFitter> aspectRatioFitter;
    std::shared_ptr<Kiln::Texture> m_Texture;
    std::vector<std::uint8_t> m_JpgBytes;
};

}  // namespace Orivale::Submission
