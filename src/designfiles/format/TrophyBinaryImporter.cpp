/*
 * Decodes a design from front to back through a single byte reader. Open validates the bytes and
 * picks a family of versions, ReadHeader sets the version and the section lengths, and the later
 * calls branch on that version. Each call starts where the last one stopped, so every section must
 * be read or skipped in file order, and ReadAtom_Begin must come before the first ReadAtomRecord.
 * An atom is tested against the IDs accepted before it, so the order of the records matters too.
 */
#include "designfiles/format/TrophyBinaryImporter.h"

#include <algorithm>
#include <bit>

#include "designfiles/format/TrophyValidation.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "foundation/text/Text.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::IO {
namespace {

using Primitives::PlatonicTypes;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

constexpr std::uint8_t kAtomMarker = 2;
constexpr int kOldestMaterialLength = 12;
constexpr float kMinScale = 0.01f;
constexpr float kMaxScale = 100;

// On a little-endian host a legacy reader starts out reversed and a current one does not; the
// setting inverts either choice. The probe in a current header corrects a wrong start, but a
// legacy header has no probe, so there the choice stands.
bool StartsReversed(bool isLegacy) {
    const bool reversed = (isLegacy ? std::endian::big : std::endian::little) != std::endian::native;
    return reversed != CustomSettings::Settings().TypeConverterFlip;
}

PlatonicTypes FromLegacyNumber(std::uint8_t number) {
    const auto& table = Primitives::PlatonicDatabase::_remapPrimitiveIDTable;
    return number < table.size() ? table[number] : PlatonicTypes::None;
}

bool IsFinite(const Kiln::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

eImportErrors TrophyBinaryImporter::Open(std::optional<TrophyBinaryImporter>& reader,
                                         std::span<const std::uint8_t> data, std::string_view filename) {
    std::uint8_t version = 0;
    const eImportErrors checked = TrophyValidation::ValidateFileFormatIdentifier(data, version);
    return checked == eImportErrors::Success ? GetImporterForVersion(reader, version, data, filename) : checked;
}

// Versions 4 to 6, 10 to 12 and 14 to 17 find a family. Versions 7 to 9 fall between two families,
// and 13 is refused although it lies within 11 to 15. A refusal leaves `reader` as it was.
eImportErrors TrophyBinaryImporter::GetImporterForVersion(std::optional<TrophyBinaryImporter>& reader,
                                                          std::uint8_t version, std::span<const std::uint8_t> data,
                                                          std::string_view filename) {
    constexpr Family kFamilies[] = {
        {"TrophyBinaryImporterV06", 4, 6},
        {"TrophyBinaryImporterV10", 10, 10},
        {"TrophyBinaryImporterV11", 11, 15},
        {"TrophyBinaryImporterV17", 16, 17},
    };
    constexpr int kVersionWithoutLayout = 13;
    for (const Family& family : kFamilies) {
        if (version < family.minVersion || version > family.maxVersion || version == kVersionWithoutLayout) continue;
        reader = TrophyBinaryImporter(family, data, filename);
        return eImportErrors::Success;
    }
    Kiln::Log::Warning("TrophyBinaryImport_GetImporterForVersion: Unsupported FileFormatVersion: {}\n{}", version,
                       filename);
    return eImportErrors::IncorrectFileFormatVersion;
}

TrophyBinaryImporter::TrophyBinaryImporter(const Family& family, std::span<const std::uint8_t> data,
                                           std::string_view filename)
    : m_Family(family), m_Bytes(data, StartsReversed(family.IsLegacy())), m_SourceFilename(filename) {}

bool TrophyBinaryImporter::ReadHeader() {
    m_Family.IsLegacy() ? ReadLegacyHeader() : ReadCurrentHeader();
    return CheckHeader();
}

void TrophyBinaryImporter::ReadLegacyHeader() {
    m_Bytes.Skip(DesignFormat::kLegacyIdentifier.size());
    m_LoadedfileFormatVersion = m_Bytes.Byte();
    m_Bytes.Skip(1);
    m_NumOfAtoms = m_Bytes.UShort();
    // Of the legacy versions only 10 states these lengths. For 4 to 6 the thumbnail and material
    // sizes are fixed and m_AtomsLength stays 0, so CheckHeader has to work from the atom count.
    if (m_LoadedfileFormatVersion == 10) {
        for (std::int32_t* length : {&m_ThumbnailLength, &m_MaterialLength, &m_AtomsLength}) *length = m_Bytes.Int();
    } else {
        m_ThumbnailLength = DesignFormat::kRawThumbnailSize;
        m_MaterialLength = kOldestMaterialLength;
    }
    m_FileLength = m_Bytes.Int();
}

void TrophyBinaryImporter::ReadCurrentHeader() {
    m_Bytes.Skip(DesignFormat::kIdentifier.size());
    m_LoadedfileFormatVersion = m_Bytes.Byte();
    const int writerWasLittleEndian = m_Bytes.Byte();
    const auto writerPlatform = static_cast<Kiln::PlatformKind>(m_Bytes.Byte());
    // A different value is taken to mean the other byte order. The probe is not read again after
    // the switch, so it is left to CheckHeader to refuse lengths that still make no sense.
    if (const float probe = m_Bytes.Float(); probe != DesignFormat::kByteOrderProbe) {
        Kiln::Log::Warning("{}: ReadHeader: endianCheck has failed: {}  SurceMachine: {}  Little: {} ", m_Family.name,
                           probe, Kiln::ToString(writerPlatform), writerWasLittleEndian);
        m_Bytes.SetReversed(!m_Bytes.IsReversed());
    }
    m_NumOfAtoms = m_Bytes.UShort();
    for (std::int32_t* length : {&m_InfoLength, &m_ThumbnailLength, &m_MaterialLength, &m_AtomsLength, &m_FileLength}) {
        *length = m_Bytes.Int();
    }
}

bool TrophyBinaryImporter::CheckHeader() const {
    if (m_LoadedfileFormatVersion < m_Family.minVersion || m_LoadedfileFormatVersion > m_Family.maxVersion) {
        Kiln::Log::Warning("{}: ReadHeader: Cannot load file, version incorrect: {} [ Min: {} Max: {}]\nFile: {}",
                           m_Family.name, m_LoadedfileFormatVersion, m_Family.minVersion, m_Family.maxVersion,
                           m_SourceFilename);
        return false;
    }
    // Negative lengths must be refused first: they could cancel out in the sum below, and the
    // unsigned cast of m_FileLength would turn one into a huge size.
    if (std::min({m_InfoLength, m_ThumbnailLength, m_MaterialLength, m_AtomsLength, m_FileLength}) < 0) {
        Kiln::Log::Warning("{}: ReadHeader: Invalid section offset lengths\n{}", m_Family.name, m_SourceFilename);
        return false;
    }
    // The offset is the size of the header just read, and its 64-bit type keeps the sum from
    // overflowing. Data may be longer than m_FileLength, since the checksum of a current file lies
    // beyond it.
    const std::int64_t total = static_cast<std::int64_t>(m_Bytes.Offset()) + m_InfoLength + m_ThumbnailLength +
                               m_MaterialLength + m_NumOfAtoms * BytesPerAtom();
    if (m_Bytes.HasFailed() || total != m_FileLength || m_Bytes.Size() < static_cast<std::size_t>(m_FileLength)) {
        Kiln::Log::Warning("{}: ReadHeader: Incorrect data length\n{}", m_Family.name, m_SourceFilename);
        return false;
    }
    return true;
}

// The sizes must equal what ReadAtomRecord and DecodeAtom consume. Version 10 has a marker, a
// shape, a skipped byte, 4 bytes of IDs, 4 of indices and 36 of vectors: 47. Version 11 has no
// marker, hence 46, and version 12 skips one more byte, hence 47 again.
int TrophyBinaryImporter::BytesPerAtom() const {
    switch (m_LoadedfileFormatVersion) {
        case 4:
        case 16:
        case 17: return 45;
        case 5:
        case 11: return 46;
        default: return 47;
    }
}

// Versions 11 and 12 store the name and then the udid, 14 and 15 the udid alone. Legacy versions
// store neither and get a fixed phrase as the udid.
void TrophyBinaryImporter::ReadInfo(std::string& name, std::string& udid) {
    if (m_Family.IsLegacy()) {
        udid = "UDID Not Supported";
        return;
    }
    if (m_LoadedfileFormatVersion <= 12) name = m_Bytes.Text(DesignFormat::kInfoTextSize);
    // An undo snapshot has no info.
    if (m_LoadedfileFormatVersion < 16 || m_InfoLength != 0) udid = m_Bytes.Text(DesignFormat::kInfoTextSize);
}

TrophyBinaryImporter::Materials TrophyBinaryImporter::ReadMaterials() {
    Materials materials;
    if (m_LoadedfileFormatVersion < 16) m_Bytes.Skip(m_MaterialLength);
    if (m_LoadedfileFormatVersion >= 16) materials.finish = m_Bytes.Byte();
    if (m_LoadedfileFormatVersion >= 17) materials.environment = m_Bytes.Byte();
    return materials;
}

int TrophyBinaryImporter::ReadAtom_Begin() {
    m_SeenIDs.reset();
    return m_NumOfAtoms;
}

TrophyBinaryImporter::RecordKind TrophyBinaryImporter::ReadAtomRecord(AtomRecord& atom) {
    // The test itself consumes the marker, so a record of another kind has one byte less to skip:
    // 46 of 47 in version 10. Current records have no marker, and the && keeps their first byte
    // unread. Passed-over records still count in m_NumOfAtoms.
    if (m_Family.IsLegacy() && m_Bytes.Byte() != kAtomMarker) {
        m_Bytes.Skip(BytesPerAtom() - 1);
        return m_Bytes.HasFailed() ? RecordKind::Invalid : RecordKind::Other;
    }
    atom = DecodeAtom();
    return Accept(atom) ? RecordKind::Atom : RecordKind::Invalid;
}

AtomRecord TrophyBinaryImporter::DecodeAtom() {
    const int version = m_LoadedfileFormatVersion;
    AtomRecord atom;
    const std::uint8_t shape = m_Bytes.Byte();
    // From version 15 the byte is the enum's own number, and it is not checked until Accept.
    atom.shape = version < 15 ? FromLegacyNumber(shape) : static_cast<PlatonicTypes>(shape);
    if (version < 16) m_Bytes.Skip(1);
    atom.saveID = m_Bytes.UShort();
    atom.parentSaveID = m_Bytes.UShort();
    atom.face = m_Bytes.Byte();
    atom.up = m_Bytes.Byte();
    if (version >= 5) atom.offset = m_Bytes.Byte();
    if (version >= 6) atom.rotation = m_Bytes.Byte();
    if (version >= 12 && version <= 15) m_Bytes.Skip(1);
    atom.position = m_Bytes.Vector();
    atom.eulerAngles = m_Bytes.Vector();
    atom.scale = m_Bytes.Vector();
    return atom;
}

bool TrophyBinaryImporter::Accept(const AtomRecord& atom) {
    const auto refuse = [](std::string_view problem, const auto& value) {
        Kiln::Log::Error("ReadAtom_AsHeirarchy: {} {}", problem, value);
        return false;
    };
    if (m_Bytes.HasFailed()) return refuse("The data ends at byte", m_Bytes.Size());
    // Clamping leaves a value within 0.01 to 100 unchanged, so any difference means out of range.
    // Both limits pass; 0, -1 and 0.005 do not.
    if (!IsFinite(atom.scale) || glm::clamp(atom.scale, kMinScale, kMaxScale) != atom.scale) {
        return refuse("Out of range: scale", TarvanicStudios::Core::Text::Of(atom.scale));
    }
    if (!IsFinite(atom.position) || !IsFinite(atom.eulerAngles)) return refuse("No finite pose for ID", atom.saveID);
    if (!IsShape(atom.shape)) return refuse("Unknown shape for ID", atom.saveID);
    // The atom's own ID is recorded only after this test, so an atom that names itself as parent
    // is refused and no chain of parents can loop.
    if (atom.parentSaveID != 0 && !m_SeenIDs[atom.parentSaveID]) return refuse("Unknown parent", atom.parentSaveID);
    if (m_SeenIDs[atom.saveID]) return refuse("Repeated ID", atom.saveID);
    m_SeenIDs.set(atom.saveID);
    return true;
}

eImportErrors TrophyBinaryImporter::SynchronousImportTrophyPreview(std::vector<std::uint8_t>& thumbnail,
                                                                   std::string& name, std::string& udid) {
    // The atoms are not looked at, so a design with a bad atom record can still give a preview.
    if (!ReadHeader()) return eImportErrors::InvalidFile;
    ReadInfo(name, udid);
    const auto picture = ReadThumbnail();
    if (picture.empty()) return eImportErrors::MissingThumbnail;
    thumbnail.assign(picture.begin(), picture.end());
    return eImportErrors::Success;
}

}  // namespace Tarvanic::Orivale::IO
