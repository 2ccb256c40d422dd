#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/bytes/TypeConverter.h"

namespace Kiln {
class Transform;
}
namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomElement;
}

namespace Tarvanic::Orivale::IO {

/// Writes the atoms under the creation root in the current version of the design format. It adds checkpoints to the
/// stop-watch, so reset that before each export.
class TrophyBinaryExporter {
public:
    using Bytes = std::vector<std::uint8_t>;

    TrophyBinaryExporter();

    /// These two fail, with a warning and no bytes, for an empty design.
    bool ExportCreation(Kiln::Transform& root, Bytes& output, std::span<const std::uint8_t> thumbnail) const;
    /// A file without info and thumbnail.
    bool ExportUndo(Kiln::Transform& root, Bytes& output) const;
    static bool CanExportCreation(const Kiln::Transform& root);

    /// The atom section, depth first. It numbers the atoms from 1, in their records too.
    Bytes PopulateCreationUID(Kiln::Transform& root, int& atomCount) const;
    /// Whole units that bring the design over the origin, if the settings ask for that.
    static Kiln::Vector3 CalculateOffsetToRecenterTrophy(Kiln::Transform& root);
    static Bytes WriteMaterials();
    static Bytes WriteInfo();
    Bytes WriteHeader(int atomCount, std::size_t infoLength, std::size_t thumbnailLength, std::size_t materialLength,
                      std::size_t atomsLength) const;

    // No version of the format holds these sections.

    Bytes WriteStudioEffects() const;
    static Bytes WriteTimeLapseData() { return {}; }
    static Bytes WriteTimeLapseKeyFrameData() { return {}; }

private:
    bool Export(Kiln::Transform& root, Bytes& output, bool withInfo, std::span<const std::uint8_t> thumbnail) const;
    void WriteAtomHierarchy(Bytes& section, const TarvanicStudios::Orivale::AtomBehaviours::AtomElement& atom,
                            const Kiln::Vector3& offset) const;

    TarvanicStudios::Features::TypeConverter::TypeConverterBase m_TypeConverter;
};

}  // namespace Tarvanic::Orivale::IO
