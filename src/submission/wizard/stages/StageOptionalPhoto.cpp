/*
 * Holds one optional photo in three forms that belong together: the JPEG bytes, the texture on
 * show and a file in the submission folder. A pick ends in PickImageFinished, which passes a
 * selected picture to SetNewPhotoTexture to be encoded, saved and shown. On the first frame the
 * saved file is read back, so a photo from an earlier attempt returns. DestroyPhoto clears only
 * what is in memory, which lets it run before an import and when the stage is destroyed;
 * DeletePhoto removes the file too.
 */
#include "submission/wizard/stages/StageOptionalPhoto.h"

#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "foundation/paths/KilnDataPaths.h"
#include "foundation/text/Numerical.h"
#include "settings/CustomSettings.h"
#include "ui/popups/MissingHelperNotice.h"

namespace Orivale::Submission {
namespace {

namespace Core = TarvanicStudios::Core;

constexpr int kJpegQuality = 75;

}  // namespace

void StageOptionalPhoto::OnCreate() {
    aspectRatioFitter = optionalPhotoImage->GetComponent<Kiln::AspectRatioFitter>();
    StageGeneric::OnCreate();
}

void StageOptionalPhoto::SetButtonStates() const {
    openCameraButton->SetInteractable(Kiln::MediaPicker::HasCamera());
}

void StageOptionalPhoto::Pick(Kiln::PickSource source) {
    const Kiln::Vector2 touch = Kiln::Input::PointerPosition();
    // The anchor's y is turned over, to count from the opposite edge of the screen: on a screen
    // 1000 high, a touch at y = 300 gives 700. Editing is allowed for album pictures but not for
    // camera ones.
    const Kiln::PickRequest request{
        .source = source,
        .scale = TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings().SubmissionPhotoScale,
        .allowEditing = source != Kiln::PickSource::Camera,
        .anchor = {touch.x, Kiln::Screen::Size().y - touch.y},
    };
    // The answer comes through a callback, by which time the stage may have gone, so the lambda
    // holds a Ref and tests it before use.
    Kiln::MediaPicker::Pick(request, [self = Kiln::Ref{this}](Kiln::PickResult reason, const Kiln::Bitmap& image) {
        if (self) self->PickImageFinished(reason, image);
    });
}

void StageOptionalPhoto::PickImageFinished(Kiln::PickResult reason, const Kiln::Bitmap& image) {
    if (reason == Kiln::PickResult::Selected) return SetNewPhotoTexture(image);
    if (reason == Kiln::PickResult::Unavailable)
        Tarvanic::Orivale::UI::ShowMissingHelper(Tarvanic::Orivale::UI::HelperProgram::PhotoPicker);
    const char* dash = reason == Kiln::PickResult::Failed ? " -" : "-";
    Kiln::Log::Warning("StageOptionalPhoto:PickImageFinished Failed {} {}", dash, ToString(reason));
}

void StageOptionalPhoto::SetNewPhotoTexture(const Kiln::Bitmap& image, std::string name) {
    // The old photo is cleared first, so an empty image leaves the stage showing none. Encoding
    // must precede the export, which writes m_JpgBytes.
    DestroyPhoto();
    if (image.Empty()) return;
    m_JpgBytes = Kiln::ImageCodec::EncodeJpeg(image, kJpegQuality);
    ExportSubmissionAsset();
    SetupUserPhoto(image, std::move(name));
}

void StageOptionalPhoto::DeletePhoto() {
    DestroyPhoto();
    m_File.Delete();
}

void StageOptionalPhoto::ImportDummyPhoto() {
    const std::string path = Core::KilnSupport::KilnDataPaths::BuildGenericProjectPath() + "/OptionalPhotoTest.jpg";
    const auto file = Kiln::Files::Read(path);
    // A failed read is turned into a failed decode with the same reason, so the one test below
    // covers both steps.
    const auto image = file ? Kiln::ImageCodec::Decode(*file) : Kiln::Status::Failure(file.Reason());
    if (!image) return Kiln::Log::Error("ImportDummyPhoto: {}\n{}", image.Reason(), path);
    SetNewPhotoTexture(*image, "ImportedDummyPhoto");
}

std::string StageOptionalPhoto::GetAssetInfo() const {
    return fmt::format(
        "jpgLength: {} Texture: {}\nPath: {}",
        m_JpgBytes.empty() ? "Null" : Core::Formatting::Numerical::ByteCountToSuffix(std::ssize(m_JpgBytes)),
        m_Texture ? fmt::format("{} [{} x {}]", m_Texture->m_Name, m_Texture->Width(), m_Texture->Height()) : "Null",
        m_File.Path());
}

void StageOptionalPhoto::InitialiseSubmissionAsset() {
    OptionalAssetFile::CreateFolder();
    ImportSubmissionAsset();
}

void StageOptionalPhoto::ImportSubmissionAsset() {
    DestroyPhoto();
    auto file = m_File.Read();
    if (!file) {
        return Kiln::Log::Warning("ImportSubmissionAsset: No Local Cache jpg to import.\n{}", m_File.Folder());
    }
    const auto image = Kiln::ImageCodec::Decode(*file);
    if (!image) return Kiln::Log::Warning("ImportSubmissionAsset: {}\n{}", image.Reason(), m_File.Path());
    // The bytes are kept as they were read rather than encoded again, so the photo loses no
    // quality from one attempt to the next. They are taken only after decoding has succeeded; a
    // damaged file leaves both bytes and texture empty.
    m_JpgBytes = std::move(*file);
    SetupUserPhoto(*image, "Photo");
}

void StageOptionalPhoto::ExportSubmissionAsset() const {
    if (m_JpgBytes.empty()) {
        return Kiln::Log::Warning("ExportSubmissionAsset: Cannot export jpg as MediaPhotoJpgBytes is null");
    }
    m_File.Write(m_JpgBytes, "ExportSubmissionAsset: ");
}

void StageOptionalPhoto::DestroyPhoto() {
    SetupMissingPhoto();
    m_Texture = nullptr;
    // Assigning a new vector lets go of the old buffer, whereas clear() would keep its capacity.
    m_JpgBytes = std::vector<std::uint8_t>{};
}

void StageOptionalPhoto::SetupMissingPhoto() const {
    optionalPhotoImage->m_Texture = missingPhotoTexture;
    optionalPhotoImage->Object().SetActive(false);
    backgroundText->SetActive(true);
}

void StageOptionalPhoto::SetupUserPhoto(const Kiln::Bitmap& image, std::string name) {
    m_Texture = std::make_shared<Kiln::Texture>(
        image, Kiln::TextureOptions{.filter = Kiln::TextureFilter::Trilinear, .mipmaps = true});
    m_Texture->m_Name = std::move(name);
    optionalPhotoImage->m_Texture = m_Texture;
    optionalPhotoImage->Object().SetActive(true);
    backgroundText->SetActive(false);
    // The casts keep the fraction: 1600 by 1200 gives about 1.33, where integer division would
    // give 1.
    aspectRatioFitter->SetAspectRatio(static_cast<float>(image.width) / static_cast<float>(image.height));
}

}  // namespace Orivale::Submission
