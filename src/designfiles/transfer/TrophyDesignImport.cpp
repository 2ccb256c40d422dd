/*
 * Brings designs from files or undo data to `TrophyBinaryImport`, and turns stored thumbnails into
 * textures. A load picks its reader by file name; XML has its "design" element decoded from Base64
 * first, and then all loads meet in the byte overload of `ParseTrophyDesign`. That overload closes
 * the interaction gate, and `ImporterParseCallback` opens it again, so the gate is what keeps a
 * second import from starting. Errors found before that point are returned directly and the
 * callback is not called. Previews and `ExtractXMLInfo` pass the gate by, since they leave the
 * scene alone.
 */
#include "designfiles/transfer/TrophyDesignImport.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>

#include "designfiles/format/TrophyValidation.h"
#include "designfiles/store/ExportTrophyToFile.h"
#include "designfiles/transfer/TrophyBinaryImport.h"
#include "engine/core/Log.h"
#include "engine/platform/Bitmap.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/Texture.h"
#include "foundation/bytes/Base64.h"
#include "foundation/text/XMLInfo.h"
#include "settings/CustomSettings.h"
#include "settings/shell/ApplicationInteractionMonitor.h"

namespace Tarvanic::Orivale::IO {
namespace {

namespace Gate = TarvanicStudios::Features::ApplicationUtilities::ApplicationInteractionMonitor;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

// Edge limit handed to the JPEG decoder; raw thumbnails have a fixed edge and do not need it.
constexpr int kLargestThumbnailEdge = 4096;

// Drops the folders and the last extension only: "designs/tower.v2.obz" gives "tower.v2".
std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Logs and yields the error code in one go, so that a caller can leave with a single `return`.
// `step` names the calling method in the log.
eImportErrors ReadFailed(const char* step, const std::string& path, const std::string& reason) {
    Kiln::Log::Error("TrophyDesignImport: {}: Exception: {}\n{}", step, path, reason);
    return eImportErrors::FileException;
}

// Accepts the four opening bytes in file order or fully reversed. Anything else, including a JPEG
// whose fourth byte differs, is treated by `DecodeThumbnail` as raw pixels. The size test has to
// come first, because `first(4)` on a shorter span is undefined.
bool IsJpeg(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 4> kStart{0xFF, 0xD8, 0xFF, 0xE0}, kReversed{0xE0, 0xFF, 0xD8, 0xFF};
    return bytes.size() >= 4 &&
           (std::ranges::equal(bytes.first(4), kStart) || std::ranges::equal(bytes.first(4), kReversed));
}

// Gives nothing if the JPEG cannot be decoded or the raw data is too short; `sufficientEdge`
// matters only for JPEGs.
std::optional<Kiln::Bitmap> DecodeThumbnail(std::span<const std::uint8_t> bytes, int sufficientEdge) {
    if (IsJpeg(bytes)) {
        auto picture = Kiln::ImageCodec::Decode(bytes, kLargestThumbnailEdge, sufficientEdge);
        return picture ? std::optional(*std::move(picture)) : std::nullopt;
    }
    // The loop below reads three bytes for each pixel without further checks, so this test is what
    // keeps it inside `bytes`. Surplus bytes are ignored.
    if (std::ssize(bytes) < DesignFormat::kRawThumbnailSize) return std::nullopt;
    Kiln::Bitmap picture(DesignFormat::kRawThumbnailEdge, DesignFormat::kRawThumbnailEdge);
    // Widens RGB to RGBA with full opacity. For i = 6, the blue of the second pixel, the source
    // index is 6 / 4 * 3 + 6 % 4 = 5; i = 7 is that pixel's alpha and becomes 255.
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = i % 4 == 3 ? 255 : bytes[i / 4 * 3 + i % 4];
    return picture;
}

}  // namespace

void TrophyDesignImport::OnCreate() {
    m_TrophyBinaryImport = Kiln::FindComponent<TrophyBinaryImport>();
}

// Looks for the extension anywhere in the name and minds the case: "tower.obz.bak" counts as OBZ,
// "tower.xml.obz" as XML, and "TOWER.OBZ" is unknown.
TrophyDesignImport::FileKind TrophyDesignImport::KindOfFile(std::string_view path) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.find(ExportTrophyToFile::kXMLExtension) != name.npos) return FileKind::XML;
    return name.find(ExportTrophyToFile::kDesignExtension) != name.npos ? FileKind::OBZ : FileKind::Unknown;
}

eImportErrors TrophyDesignImport::LoadTrophyFromFile(const std::string& path, ImportCallback callback) {
    if (path.empty()) {
        Kiln::Log::Error("TrophyDesignImport: LoadTrophyFromFile: Path is null or empty");
        return eImportErrors::FilePathIsEmptyOrNull;
    }
    if (!Kiln::Files::IsFile(path)) {
        Kiln::Log::Error("TrophyDesignImport: LoadTrophyFromFile: File Does Not Exist: {}", path);
        return eImportErrors::FilePathDoesNotExist;
    }
    // The callback is moved only into the loader that is chosen; an unknown format drops it
    // uncalled.
    switch (KindOfFile(path)) {
        case FileKind::XML: return LoadFileData_XML(path, std::move(callback));
        case FileKind::OBZ: return LoadFileData_OBZ(path, std::move(callback));
        case FileKind::Unknown: break;
    }
    Kiln::Log::Error("TrophyDesignImport: LoadTrophyFromFile: Unknown File Format: {}", path);
    return eImportErrors::IncorrectFileFormat;
}

eImportErrors TrophyDesignImport::LoadTrophyFromUndo(std::span<const std::uint8_t> undoData, ImportCallback callback) {
    // The snapshot is copied, because the import goes on over several frames and the caller's span
    // need not last that long.
    return ParseTrophyDesign("UndoData", {undoData.begin(), undoData.end()}, true, false, std::move(callback));
}

void TrophyDesignImport::FinishImportNow() {
    m_TrophyBinaryImport->FinishImportNow();
}

eImportErrors TrophyDesignImport::LoadFileData_XML(const std::string& path, ImportCallback callback) {
    const auto document = XMLInfo::ReadDocument(path);
    if (!document) return ReadFailed("LoadFileData_XML", path, document.Reason());
    // A view of the document is enough, since the design is decoded into bytes of its own before
    // this returns.
    return ParseTrophyDesign(NameOf(path), *document, std::move(callback));
}

eImportErrors TrophyDesignImport::LoadFileData_OBZ(const std::string& path, ImportCallback callback) {
    auto data = Kiln::Files::Read(path);
    if (!data) return ReadFailed("LoadFileData_OBZ", path, data.Reason());
    return ParseTrophyDesign(NameOf(path), *std::move(data), false, false, std::move(callback));
}

eImportErrors TrophyDesignImport::ParseTrophyDesign(std::string name, std::string_view document,
                                                    ImportCallback callback) {
    // The byte overload asks the gate again; asking here as well spares the extraction and
    // decoding when loading is disabled.
    if (!Gate::IsInteractionEnabled()) return eImportErrors::FileLoadingDisabled;
    const std::string base64 = XMLInfo::ExtractTextForElement(document, "design");
    // Only the length of the text is checked, and before decoding, so that a refused length costs
    // no decoding.
    if (const auto checked = TrophyValidation::ValidateBase64Data(base64.size()); checked != eImportErrors::Success)
        return checked;
    auto data = TarvanicStudios::Core::Base64::Decode(base64);
    if (!data) {
        Kiln::Log::Warning("TrophyDesignImport: ParseTrophyDesign: The design in {} is not Base64", name);
        return eImportErrors::InvalidFile;
    }
    return ParseTrophyDesign(std::move(name), *std::move(data), false, true, std::move(callback));
}

eImportErrors TrophyDesignImport::ParseTrophyDesign(std::string name, std::vector<std::uint8_t> data, bool isUndo,
                                                    bool isXML, ImportCallback callback) {
    if (!Gate::IsInteractionEnabled()) return eImportErrors::FileLoadingDisabled;
    // The gate has to close and the callback has to be stored before the import begins. If the
    // data fails to open, `ImporterParseCallback` runs inside `ImportTrophyBegin`; closing the
    // gate after that would leave it shut with no import left to open it.
    Gate::DisableUserInteraction();
    m_CallbackImporterResult = std::move(callback);
    m_TrophyBinaryImport->ImportTrophyBegin(std::move(name), std::move(data), isUndo, isXML,
                                            std::bind_front(&TrophyDesignImport::ImporterParseCallback, this));
    // Returned even if the import has already failed within the call above; the callback has then
    // received the error.
    return eImportErrors::Success;
}

void TrophyDesignImport::ImporterParseCallback(eImportErrors result) {
    // Opened before the callback runs, so that the callback can load another design without
    // getting `FileLoadingDisabled`.
    Gate::EnableUserInteraction();
    // Emptied before the call, so that a load started by the callback can store its own.
    if (const ImportCallback callback = std::exchange(m_CallbackImporterResult, nullptr)) callback(result);
}

eImportErrors TrophyDesignImport::ExtractXMLInfo(const std::string& path, XMLInfo& xmlInfo) {
    const auto document = XMLInfo::ReadDocument(path);
    // If the document cannot be read, `xmlInfo` is left unchanged.
    if (!document) return ReadFailed("ExtractXMLInfo", path, document.Reason());
    XMLInfo::ExtractInfoFromXML(xmlInfo, path, *document);
    return eImportErrors::Success;
}

eImportErrors TrophyDesignImport::ImportTrophyPreviewXML(std::string_view filename, std::string_view xmlData,
                                                         std::string& name, std::shared_ptr<Kiln::Texture>& texture,
                                                         int sufficientEdge) {
    std::vector<std::uint8_t> thumbnail;
    // The preview reader demands a place for the device identifier, but it is not passed on.
    std::string udid;
    const eImportErrors read = TrophyBinaryImport::ImportTrophyPreview(
        filename, XMLInfo::ExtractTextForElement(xmlData, "design"), thumbnail, name, udid);
    return read == eImportErrors::Success ? PopulateThumbnail(thumbnail, texture, sufficientEdge) : read;
}

eImportErrors TrophyDesignImport::ImportTrophyPreviewOBZ(std::string_view filename,
                                                         std::span<const std::uint8_t> byteData, std::string& name,
                                                         std::shared_ptr<Kiln::Texture>& texture, int sufficientEdge) {
    std::vector<std::uint8_t> thumbnail;
    std::string udid;
    const eImportErrors read = TrophyBinaryImport::ImportTrophyPreviewData(filename, byteData, thumbnail, name, udid);
    // A readable design without a usable picture ends as `MissingThumbnail`, although `name` may
    // have been filled by then.
    return read == eImportErrors::Success ? PopulateThumbnail(thumbnail, texture, sufficientEdge) : read;
}

eImportErrors TrophyDesignImport::PopulateThumbnail(std::span<const std::uint8_t> bytes,
                                                    std::shared_ptr<Kiln::Texture>& texture, int sufficientEdge) {
    const std::optional<Kiln::Bitmap> picture = DecodeThumbnail(bytes, sufficientEdge);
    if (!picture) return eImportErrors::MissingThumbnail;
    // Raw thumbnails go without mipmaps whatever the setting says. Trilinear filtering blends
    // between mip levels, so it is chosen only along with them.
    const bool mipmaps = IsJpeg(bytes) && CustomSettings::Settings().ThumbnailHasMipmaps;
    texture = std::make_shared<Kiln::Texture>(
        *picture,
        Kiln::TextureOptions{.filter = mipmaps ? Kiln::TextureFilter::Trilinear : Kiln::TextureFilter::Bilinear,
                             .mipmaps = mipmaps});
    return eImportErrors::Success;
}

}  // namespace Tarvanic::Orivale::IO
