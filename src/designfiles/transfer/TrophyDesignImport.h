#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "designfiles/format/ImportErrors.h"
#include "engine/scene/Component.h"

namespace Kiln {
class Texture;
}

namespace Tarvanic::Orivale::IO {

class TrophyBinaryImport;
struct XMLInfo;

/// Loads design files and undo snapshots into the scene, one at a time, and reads the previews of the gallery.
class TrophyDesignImport : public Kiln::Component {
public:
    enum class FileKind { Unknown, XML, OBZ };

    /// Goes by the file's name alone, never by its folders. ".xml" anywhere in it wins over ".obz".
    static FileKind KindOfFile(std::string_view path);

    /// `Success` means that the import has started; only then is `callback`, which may be empty, called with the
    /// outcome. That can happen before this returns.
    eImportErrors LoadTrophyFromFile(const std::string& path, ImportCallback callback);
    eImportErrors LoadTrophyFromUndo(std::span<const std::uint8_t> undoData, ImportCallback callback);
    /// Completes a running import within this call.
    void FinishImportNow();

    static eImportErrors ExtractXMLInfo(const std::string& path, XMLInfo& xmlInfo);

    /// Previews need no scene. `name` changes only for the versions that store one, `texture` only on `Success`.
    /// The picture may be reduced to no less than `sufficientEdge` pixels, unless that is 0.
    static eImportErrors ImportTrophyPreviewXML(std::string_view filename, std::string_view xmlData, std::string& name,
                                                std::shared_ptr<Kiln::Texture>& texture, int sufficientEdge = 0);
    static eImportErrors ImportTrophyPreviewOBZ(std::string_view filename, std::span<const std::uint8_t> byteData,
                                                std::string& name, std::shared_ptr<Kiln::Texture>& texture,
                                                int sufficientEdge = 0);

private:
    void OnCreate() override;

    eImportErrors LoadFileData_XML(const std::string& path, ImportCallback callback);
    eImportErrors LoadFileData_OBZ(const std::string& path, ImportCallback callback);
    eImportErrors ParseTrophyDesign(std::string name, std::string_view document, ImportCallback callback);
    eImportErrors ParseTrophyDesign(std::string name, std::vector<std::uint8_t> data, bool isUndo, bool isXML,
                                    ImportCallback callback);
    void ImporterParseCallback(eImportErrors result);
    static eImportErrors PopulateThumbnail(std::span<const std::uint8_t> bytes, std::shared_ptr<Kiln::Texture>& texture,
                                           int sufficientEdge = 0);

    Kiln::Ref<TrophyBinaryImport> m_TrophyBinaryImport;
    ImportCallback m_CallbackImporterResult;
};

}  // namespace Tarvanic::Orivale::IO
