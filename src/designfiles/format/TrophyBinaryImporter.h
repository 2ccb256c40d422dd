#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "designfiles/format/ByteReader.h"
#include "designfiles/format/DesignFormat.h"
#include "designfiles/format/ImportErrors.h"

namespace Tarvanic::Orivale::IO {

/// Decodes a design file of any readable version, without touching the scene. Read its sections in order: header,
/// info, thumbnail, materials, atoms. The data must outlive it.
class TrophyBinaryImporter {
public:
    struct Materials {
        std::optional<int> finish;       ///< From version 16.
        std::optional<int> environment;  ///< From version 17.
    };
    /// A legacy record with another marker holds no atom, and is passed over.
    enum class RecordKind { Atom, Other, Invalid };

    /// Validates the data and, on success, makes the reader for its version.
    static eImportErrors Open(std::optional<TrophyBinaryImporter>& reader, std::span<const std::uint8_t> data,
                              std::string_view filename);
    static eImportErrors GetImporterForVersion(std::optional<TrophyBinaryImporter>& reader, std::uint8_t version,
                                               std::span<const std::uint8_t> data, std::string_view filename);

    /// False, with a warning, unless the lengths that it states add up and fit the data.
    bool ReadHeader();
    /// Each text is left alone by the versions that do not store it.
    void ReadInfo(std::string& name, std::string& udid);
    /// Empty when there is none.
    std::span<const std::uint8_t> ReadThumbnail() { return m_Bytes.Take(m_ThumbnailLength); }
    /// These two pass over their section by the length that the header states.
    void SkipInfo() { m_Bytes.Skip(m_InfoLength); }
    void SkipThumbnail() { m_Bytes.Skip(m_ThumbnailLength); }
    Materials ReadMaterials();
    int GetNumAtoms() const { return m_NumOfAtoms; }
    /// Begins the atoms, of which no save ID is known yet, and gives their number.
    int ReadAtom_Begin();
    /// An `Atom` has one of the sixteen shapes, a finite pose, an ID of its own and a parent that came before it.
    RecordKind ReadAtomRecord(AtomRecord& atom);

    /// Reads up to the thumbnail.
    eImportErrors SynchronousImportTrophyPreview(std::vector<std::uint8_t>& thumbnail, std::string& name,
                                                 std::string& udid);

private:
    /// A run of versions with one kind of header.
    struct Family {
        const char* name;
        int minVersion;
        int maxVersion;

        bool IsLegacy() const { return maxVersion <= 10; }
    };

    TrophyBinaryImporter(const Family& family, std::span<const std::uint8_t> data, std::string_view filename);

    void ReadLegacyHeader();
    void ReadCurrentHeader();
    bool CheckHeader() const;
    int BytesPerAtom() const;
    AtomRecord DecodeAtom();
    bool Accept(const AtomRecord& atom);

    Family m_Family;
    ByteReader m_Bytes;
    std::string m_SourceFilename;
    int m_LoadedfileFormatVersion = 0;
    int m_NumOfAtoms = 0;
    std::int32_t m_InfoLength = 0;
    std::int32_t m_ThumbnailLength = 0;
    std::int32_t m_MaterialLength = 0;
    std::int32_t m_AtomsLength = 0;
    std::int32_t m_FileLength = 0;
    std::bitset<1 << 16> m_SeenIDs;
};

}  // namespace Tarvanic::Orivale::IO
