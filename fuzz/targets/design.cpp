/*
 * Reads the input as a design file and requires that each atom the reader accepts has a known
 * shape, an ID of its own, a finite pose and a parent that came earlier. A file the reader refuses
 * ends the run quietly, as refusing is a proper answer.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "Fuzz.h"
#include "designfiles/format/TrophyBinaryImporter.h"
#include "foundation/bytes/HasingFunctions.h"

namespace {

using namespace Tarvanic::Orivale::IO;
using Bytes = std::vector<std::uint8_t>;

/// No mutation would get past the checksum otherwise.
void RepairChecksum(Bytes& file) {
    if (file.size() < DesignFormat::kHeaderSize) return;
    const auto checksum = std::span{file}.last(DesignFormat::kChecksumSize);
    // The digest covers the whole file with these bytes at zero, so they are cleared before the
    // hash and filled after it.
    std::ranges::fill(checksum, 0);
    std::ranges::copy(TarvanicStudios::Collection::Mathematics::HasingFunctions::ConstructByteHash_MD5(file),
                      checksum.begin());
}

void ReadAtoms(TrophyBinaryImporter& reader) {
    std::set<int> seen;
    for (int record = 0; record < reader.GetNumAtoms(); ++record) {
        AtomRecord atom;
        const auto kind = reader.ReadAtomRecord(atom);
        if (kind == TrophyBinaryImporter::RecordKind::Invalid) return;
        if (kind == TrophyBinaryImporter::RecordKind::Other) continue;
        Require(static_cast<int>(atom.shape) >= 1 && static_cast<int>(atom.shape) <= 16, "an atom has a known shape");
        // The atom's own ID enters the set on the next line, so atom 7 with parent 7 fails here. A
        // parent of 0 passes unchecked.
        Require(atom.parentSaveID == 0 || seen.contains(atom.parentSaveID), "a parent comes before its child");
        Require(seen.insert(atom.saveID).second, "no ID is repeated");
        for (const Kiln::Vector3& part : {atom.position, atom.eulerAngles, atom.scale}) {
            Require(std::isfinite(part.x) && std::isfinite(part.y) && std::isfinite(part.z), "a pose is finite");
        }
    }
}

}  // namespace

void Fuzz(std::string_view input) {
    Bytes file{input.begin(), input.end()};
    if (input.starts_with(DesignFormat::kIdentifier)) RepairChecksum(file);

    std::optional<TrophyBinaryImporter> reader;
    if (TrophyBinaryImporter::Open(reader, file, "fuzz") != eImportErrors::Success) return;
    std::string name;
    std::string udid;
    Bytes thumbnail;
    // The preview is read through a copy, which leaves the reader itself unread for ReadHeader
    // below.
    TrophyBinaryImporter{*reader}.SynchronousImportTrophyPreview(thumbnail, name, udid);

    if (!reader->ReadHeader()) return;
    reader->ReadInfo(name, udid);
    reader->SkipThumbnail();
    reader->ReadMaterials();
    ReadAtoms(*reader);
}
