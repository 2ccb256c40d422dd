#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "designfiles/format/TrophyBinaryImporter.h"
#include "engine/core/Ref.h"

namespace Kiln {
class Transform;
}
namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomManager;
class ShadingHold;
}  // namespace TarvanicStudios::Orivale::AtomBehaviours

namespace Tarvanic::Orivale::IO {

/// Builds the atoms of one design file in the scene, as many at a time as its owner asks for.
class ImportJob {
public:
    using AtomManager = TarvanicStudios::Orivale::AtomBehaviours::AtomManager;

    ImportJob(std::vector<std::uint8_t> data, AtomManager& atoms, bool isCapped);
    ~ImportJob();
    ImportJob(const ImportJob&) = delete;
    ImportJob& operator=(const ImportJob&) = delete;

    /// Validates the data and chooses its reader. Go on only after `Success`.
    eImportErrors Open(std::string_view filename);
    /// Reads up to the atoms, and applies the design's finish and environment.
    void ReadHead();
    void ReadAtoms(int count);
    /// Completes the batch of atoms, if there is one. Call it once.
    void ReadAtom_End();

    bool HasMore() const { return !m_Failure && m_AtomsRead < m_AtomCount; }
    /// 0 for a design that was refused.
    int AtomCount() const { return m_AtomCount; }
    float Progress() const { return static_cast<float>(m_AtomsRead) / static_cast<float>(m_AtomCount); }
    eImportErrors Result() const;

    /// The whole design in one call, without its materials or the cap. False when the header is refused.
    bool SynchronousImportTrophyBinary(std::string& name, std::string& udid);

private:
    bool ReadHeaderAndInfo(std::string& name, std::string& udid);
    void ReadAtom_AsHeirarchy();

    std::vector<std::uint8_t> m_Data;
    std::optional<TrophyBinaryImporter> m_Reader;
    Kiln::Ref<AtomManager> m_AtomManager;
    std::unordered_map<std::uint16_t, Kiln::Ref<Kiln::Transform>> m_AtomTransformLookup;  ///< By save ID.
    std::optional<eImportErrors> m_Failure;
    int m_AtomCount = 0;
    int m_AtomsRead = 0;
    bool m_IsCapped;
    /// Shading waits until the atoms are all in place, or until the job ends some other way.
    std::unique_ptr<TarvanicStudios::Orivale::AtomBehaviours::ShadingHold> m_Hold;
};

}  // namespace Tarvanic::Orivale::IO
