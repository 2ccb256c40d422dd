#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "designfiles/format/ImportErrors.h"
#include "engine/scene/Scene.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomManager;
}
namespace Tarvanic::Orivale::Interaction {
class CameraController;
}
namespace Tarvanic::Orivale::UI {
class GenericLoadingBarPopup;
}

namespace Tarvanic::Orivale::IO {

class ImportJob;

/// Replaces the open design with the one in a design file, a batch of atoms each frame so that the screen stays alive.
/// `TrophyDesignImport` sees to it that only one import runs at a time.
class TrophyBinaryImport : public Kiln::Component {
public:
    /// The loading bar for the compact and for the large interface.
    Kiln::Blueprint m_LoadingBarPopup_S169;
    Kiln::Blueprint m_LoadingBarPopup_XL43;

    TrophyBinaryImport();
    ~TrophyBinaryImport() override;

    /// An undo leaves the camera where it is. Neither an undo nor an XML design is held to the shape cap.
    /// `callback` is called once, with the result.
    void ImportTrophyBegin(std::string filename, std::vector<std::uint8_t> data, bool isUndo, bool isXML,
                           ImportCallback callback);
    /// Completes a running import within this call.
    void FinishImportNow();

    /// Previews need no scene. They read name, device identifier and thumbnail, as far as the version has them.
    static eImportErrors ImportTrophyPreview(std::string_view filename, std::string_view base64,
                                             std::vector<std::uint8_t>& thumbnail, std::string& name,
                                             std::string& udid);
    static eImportErrors ImportTrophyPreviewData(std::string_view filename, std::span<const std::uint8_t> data,
                                                 std::vector<std::uint8_t>& thumbnail, std::string& name,
                                                 std::string& udid);

private:
    void OnCreate() override;

    Kiln::Routine ImportPerFrame();
    Kiln::Routine ImportAsReplay();
    void OpenLoadingBarForLargeDesign();
    void FinishImport();
    /// Reports the result of an import that has read its design, and then takes the stop-watch's last checkpoint.
    void Complete(eImportErrors result);
    void Report(eImportErrors result);

    ImportCallback m_CallbackImporterResult;
    std::unique_ptr<ImportJob> m_Job;
    bool m_IsUndo = false;
    int m_ImportsBegun = 0;
    Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::AtomManager> m_AtomManager;
    Kiln::Ref<Interaction::CameraController> m_CameraController;
    Kiln::Ref<UI::GenericLoadingBarPopup> m_GenericLoadingBarPopup;
};

}  // namespace Tarvanic::Orivale::IO
