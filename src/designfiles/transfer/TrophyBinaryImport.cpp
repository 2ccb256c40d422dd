/*
 * Replaces the scene's atoms with those of a design file by driving an `ImportJob` from a
 * coroutine. `ImportTrophyBegin` clears the scene, opens the job and starts either the batched
 * import or the replay. Both routines end in `Complete`, and from there in `Report`, which drops
 * the job and hands over the result; `FinishImportNow` stops the routine and reaches the same end
 * within one call. `m_Job` is set only while an import runs. The static previews touch none of
 * this state.
 */
#include "designfiles/transfer/TrophyBinaryImport.h"

#include <algorithm>
#include <utility>

#include "designfiles/transfer/ConstructionReplay.h"
#include "designfiles/transfer/ImportJob.h"
#include "editor/atoms/AtomManager.h"
#include "editor/interaction/CameraController.h"
#include "foundation/bytes/Base64.h"
#include "foundation/time/StopWatch.h"
#include "settings/CustomSettings.h"
#include "ui/popups/GenericLoadingBarPopup.h"

namespace Tarvanic::Orivale::IO {

namespace StopWatchTimer = TarvanicStudios::Features::Profiling::StopWatchTimer;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

TrophyBinaryImport::TrophyBinaryImport() = default;
TrophyBinaryImport::~TrophyBinaryImport() = default;

void TrophyBinaryImport::OnCreate() {
    m_AtomManager = Kiln::FindComponent<TarvanicStudios::Orivale::AtomBehaviours::AtomManager>();
    m_CameraController = Kiln::FindComponent<Interaction::CameraController>();
}

void TrophyBinaryImport::ImportTrophyBegin(std::string filename, std::vector<std::uint8_t> data, bool isUndo,
                                           bool isXML, ImportCallback callback) {
    ++m_ImportsBegun;
    StopWatchTimer::Reset();
    StopWatchTimer::AddTimestamp("ImportTrophyBegin");
    m_CallbackImporterResult = std::move(callback);
    m_IsUndo = isUndo;
    // The old atoms go before the data is opened, so a design that fails to open does not bring
    // them back.
    m_AtomManager->DeleteAllCreationAtoms();
    StopWatchTimer::AddTimestamp("DeleteCurrentCreation");

    m_Job = std::make_unique<ImportJob>(std::move(data), *m_AtomManager, !isUndo && !isXML);
    // A failed open skips `Complete`: the callback runs inside this call and no "Completed"
    // checkpoint is taken.
    if (const eImportErrors opened = m_Job->Open(filename); opened != eImportErrors::Success) return Report(opened);
    // An undo is read in batches even while `WatchConstruction` is on.
    StartRoutine(!isUndo && CustomSettings::Settings().WatchConstruction ? ImportAsReplay() : ImportPerFrame());
}

void TrophyBinaryImport::FinishImportNow() {
    if (!m_Job) return;
    // The routine has to stop first, or it would resume on a job that `FinishImport` has already
    // dropped.
    StopAllRoutines();
    // Asking for the full count covers whatever is left, however many atoms earlier frames have
    // read.
    m_Job->ReadAtoms(m_Job->AtomCount());
    FinishImport();
}

Kiln::Routine TrophyBinaryImport::ImportPerFrame() {
    if (!m_IsUndo) m_CameraController->InstantFocusViewPointOffScene();
    m_Job->ReadHead();
    OpenLoadingBarForLargeDesign();
    while (m_Job->HasMore()) {
        // The batch size is looked up on each round, so a changed setting takes effect in the
        // middle of an import. With 1000 atoms and a batch of 300, the loop takes four rounds.
        m_Job->ReadAtoms(CustomSettings::Settings().ImportPerFrameNumOfAtoms);
        if (m_GenericLoadingBarPopup) m_GenericLoadingBarPopup->SetLoadingBar(m_Job->Progress());
        // The wait also follows the last batch, so `FinishImport` runs a frame after it.
        co_await Kiln::NextFrame{};
    }
    FinishImport();
}

Kiln::Routine TrophyBinaryImport::ImportAsReplay() {
    {
        // The inner block destroys the replay before `Complete`, whose callback may begin another
        // import on the same atom manager and camera.
        ConstructionReplay replay(*m_AtomManager, *m_CameraController);
        co_await replay.Build(*m_Job);
        co_await replay.Admire();
    }
    Complete(m_Job->Result());
}

void TrophyBinaryImport::OpenLoadingBarForLargeDesign() {
    const auto& settings = CustomSettings::Settings();
    const Kiln::Blueprint& bar = settings.DeviceUseCompactInterface ? m_LoadingBarPopup_S169 : m_LoadingBarPopup_XL43;
    // A cap of 800 gives min(256, 200), so the bar opens from 201 atoms; a cap of 2000 gives 256,
    // so from 257.
    if (bar && m_Job->AtomCount() > std::min(256, settings.CapMaxNumberOfPrimitives / 4)) {
        m_GenericLoadingBarPopup = Kiln::Instantiate(bar).GetComponentInChildren<UI::GenericLoadingBarPopup>();
    }
}

void TrophyBinaryImport::FinishImport() {
    m_Job->ReadAtom_End();
    // The reference is emptied along with the closing, so that a later small design does not drive
    // a closed bar.
    if (const auto bar = std::exchange(m_GenericLoadingBarPopup, nullptr)) bar->ClosePopup();
    StopWatchTimer::AddTimestamp("ReadAtoms");
    m_IsUndo ? m_CameraController->ForceHBAORender() : m_CameraController->DynamicFocusViewPointOblique();
    // The result is taken as a value here, before `Report` destroys the job it comes from.
    Complete(m_Job->Result());
}

void TrophyBinaryImport::Complete(eImportErrors result) {
    // Remembered before the callback can run: if import 5 ends and its callback begins the 6th,
    // the counter reads 6 and the checkpoint is left out.
    const int import = m_ImportsBegun;
    Report(result);
    // Unless the callback has begun the next import, whose checkpoints the stop-watch keeps now.
    if (m_ImportsBegun == import) StopWatchTimer::AddTimestamp("Completed");
}

void TrophyBinaryImport::Report(eImportErrors result) {
    m_Job.reset();  // the callback may start the next import
    // The member is emptied before the call, so a callback stored by a nested `ImportTrophyBegin`
    // is not wiped afterwards.
    if (const ImportCallback callback = std::exchange(m_CallbackImporterResult, nullptr)) callback(result);
}

eImportErrors TrophyBinaryImport::ImportTrophyPreview(std::string_view filename, std::string_view base64,
                                                      std::vector<std::uint8_t>& thumbnail, std::string& name,
                                                      std::string& udid) {
    // Text that is not Base64 ends as `InvalidFile`; the decoded bytes live until the preview has
    // been read.
    const auto data = TarvanicStudios::Core::Base64::Decode(base64);
    return data ? ImportTrophyPreviewData(filename, *data, thumbnail, name, udid) : eImportErrors::InvalidFile;
}

eImportErrors TrophyBinaryImport::ImportTrophyPreviewData(std::string_view filename, std::span<const std::uint8_t> data,
                                                          std::vector<std::uint8_t>& thumbnail, std::string& name,
                                                          std::string& udid) {
    std::optional<TrophyBinaryImporter> reader;
    const eImportErrors opened = TrophyBinaryImporter::Open(reader, data, filename);
    // If the reader does not open, the three outputs are left as the caller passed them.
    return opened == eImportErrors::Success ? reader->SynchronousImportTrophyPreview(thumbnail, name, udid) : opened;
}

}  // namespace Tarvanic::Orivale::IO
