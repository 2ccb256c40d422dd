#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Status.h"
#include "engine/scene/Component.h"

class ScreenShotManager;

namespace Kiln {
class RenderTexture;
}
namespace TarvanicStudios::Core {
enum class ImageFileFormat;
}

namespace Tarvanic::Orivale::IO {

struct XMLInfo;

/// Turns the atoms under the creation root into design files and undo snapshots, and renders their four-view pictures.
/// With `isShuttingDown` or `isClosing` the camera is left off the scene after the thumbnail.
class TrophyDesignExport : public Kiln::Component {
public:
    /// The complete design file, thumbnail included. False for an empty design.
    bool ExportCreationToBytes(std::vector<std::uint8_t>& designBytes, Kiln::Transform& root, bool isShuttingDown,
                               bool isClosing);
    static std::vector<std::uint8_t> ExportForUndo(Kiln::Transform& root);

    /// `fileName` carries its rotating index and no extension.
    Kiln::Status ExportToLocalFileOBZ(const std::string& fileName, Kiln::Transform& root, bool isShuttingDown,
                                      bool isClosing);
    /// The document is named after `xmlInfo.filename`.
    Kiln::Status ExportToLocalFileXML(const std::string& fileName, Kiln::Transform& root, bool isShuttingDown,
                                      bool isClosing, const XMLInfo& xmlInfo);
    /// Writes the design file and hands back the same bytes as Base64.
    Kiln::Status ExportAsSubmission(const std::string& fileName, Kiln::Transform& root, bool isShuttingDown,
                                    bool isClosing, std::string& base64Output);

    /// A JPEG file, or nothing if it could not be rendered.
    std::vector<std::uint8_t> CreateFileThumbnail(bool isShuttingDown, bool isClosing, int quality);
    std::vector<std::uint8_t> CreateSubmissionImage(int dimension, TarvanicStudios::Core::ImageFileFormat format,
                                                    int quality);
    void RenderSubmissionImage(const std::shared_ptr<Kiln::RenderTexture>& target, int dimension);

private:
    void OnCreate() override;

    /// Makes the design file and, unless the design is empty, hands it to `write` and, once it is saved, to
    /// `afterSaving`.
    Kiln::Status Export(Kiln::Transform& root, bool isShuttingDown, bool isClosing,
                        const std::function<Kiln::Status(const std::vector<std::uint8_t>&)>& write,
                        const std::function<void(const std::vector<std::uint8_t>&)>& afterSaving = {});

    Kiln::Ref<ScreenShotManager> m_ScreenShotManager;
};

}  // namespace Tarvanic::Orivale::IO
