/*
 * Turns the bytes of one design file into atoms in the scene. Open picks the reader, ReadHead
 * consumes everything before the atoms, ReadAtoms is repeated while HasMore holds, and
 * ReadAtom_End closes the batch; SynchronousImportTrophyBinary does all but Open in one go. A
 * failure in an atom record or at the cap is kept in `m_Failure`, which makes HasMore false and so
 * ends the caller's loop, and Result reports it afterwards.
 */
#include "designfiles/transfer/ImportJob.h"

#include <utility>

#include "editor/atoms/AtomManager.h"
#include "editor/finish/AtomMaterialManager.h"
#include "foundation/time/StopWatch.h"
#include "presentation/stage/EnvironmentManager.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::IO {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Features::Profiling::StopWatchTimer::AddTimestamp;

ImportJob::ImportJob(std::vector<std::uint8_t> data, AtomManager& atoms, bool isCapped)
    : m_Data(std::move(data)),
      m_AtomManager(atoms),
      m_IsCapped(isCapped),
      m_Hold(std::make_unique<TarvanicStudios::Orivale::AtomBehaviours::ShadingHold>(atoms)) {}

// Defined here because the header only declares ShadingHold, and destroying the unique_ptr needs
// the full type.
ImportJob::~ImportJob() = default;

eImportErrors ImportJob::Open(std::string_view filename) {
    return TrophyBinaryImporter::Open(m_Reader, m_Data, filename);
}

bool ImportJob::ReadHeaderAndInfo(std::string& name, std::string& udid) {
    if (!m_Reader->ReadHeader()) return false;
    AddTimestamp("ReadHeader");
    m_Reader->ReadInfo(name, udid);
    AddTimestamp("ReadInfo");
    return true;
}

void ImportJob::ReadHead() {
    AddTimestamp("ImportProcess_");
    // A refused header leaves the atom count at 0, so nothing is built and Result returns
    // InvalidFile.
    if (std::string name, udid; !ReadHeaderAndInfo(name, udid)) return;
    m_Reader->SkipThumbnail();
    AddTimestamp("SkipThumbnail");
    const auto [finish, environment] = m_Reader->ReadMaterials();
    // Finish and environment are each optional; one that is absent leaves the scene's current
    // choice alone.
    if (finish) m_AtomManager->MaterialManager()->SetCurrentMaterial(*finish, false);
    if (environment) m_AtomManager->Environment()->SetValidateEnviornmentIndex(*environment);
    AddTimestamp("ReadMaterials");

    // The count stays 0 when the cap is exceeded, so no atom of the design is built. With a cap of
    // 500, 500 atoms pass and 501 are refused.
    if (const int count = m_Reader->ReadAtom_Begin();
        m_IsCapped && count > CustomSettings::Settings().CapMaxNumberOfPrimitives) {
        m_Failure = eImportErrors::TooManyAtoms;
    } else {
        m_AtomCount = count;
    }
}

void ImportJob::ReadAtoms(int count) {
    if (count <= 0 && HasMore()) m_Failure = eImportErrors::InvalidFile;  // it would never end
    // A batch may ask for more than is left: 10 atoms in batches of 4 are read as 4, 4 and 2.
    for (; count > 0 && HasMore(); --count) ReadAtom_AsHeirarchy();
}

void ImportJob::ReadAtom_AsHeirarchy() {
    AtomRecord atom;
    const auto kind = m_Reader->ReadAtomRecord(atom);
    // Counts every record, including those that create no atom, because the total from
    // ReadAtom_Begin is compared with records read.
    ++m_AtomsRead;
    if (kind == TrophyBinaryImporter::RecordKind::Invalid) m_Failure = eImportErrors::InvalidFile;
    if (kind != TrophyBinaryImporter::RecordKind::Atom) return;

    // Parent ID 0 stands for the creation root. Any other parent must come earlier in the file: an
    // atom with parent 3 needs record 3 to be built already.
    Kiln::Transform& parent =
        atom.parentSaveID == 0 ? m_AtomManager->CreationRoot() : *m_AtomTransformLookup.at(atom.parentSaveID);
    // If a save ID occurs twice, the later atom takes the entry, and children read after it attach
    // to that one.
    m_AtomTransformLookup[atom.saveID] =
        m_AtomManager->LoadAtomToCreation(atom.saveID, atom.shape, atom.face, atom.up, atom.offset, atom.rotation,
                                          atom.position, atom.eulerAngles, atom.scale, parent);
}

void ImportJob::ReadAtom_End() {
    // A design that was refused, or has no atoms, has no batch to complete, but the hold is
    // released all the same.
    if (m_AtomCount > 0) m_AtomManager->LoadAtomComplete();
    m_Hold->Release();
}

eImportErrors ImportJob::Result() const {
    // A recorded failure comes first. Without one, a job that built no atom still counts as
    // InvalidFile.
    return m_Failure.value_or(m_AtomTransformLookup.empty() ? eImportErrors::InvalidFile : eImportErrors::Success);
}

// True means only that the header was accepted; ask Result whether the atoms were read. The
// materials are read in their turn but not applied.
bool ImportJob::SynchronousImportTrophyBinary(std::string& name, std::string& udid) {
    if (!ReadHeaderAndInfo(name, udid)) return false;
    m_Reader->SkipThumbnail();
    AddTimestamp("ReadThumbnail");
    m_Reader->ReadMaterials();
    AddTimestamp("ReadMaterials");
    m_AtomCount = m_Reader->ReadAtom_Begin();
    ReadAtoms(m_AtomCount);
    ReadAtom_End();
    AddTimestamp("ReadAtoms");
    return true;
}

}  // namespace Tarvanic::Orivale::IO
