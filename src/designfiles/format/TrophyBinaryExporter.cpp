/*
 * Turns the atoms under a creation root into one block of bytes: header, info, thumbnail,
 * materials, atoms and checksum. The sections are built first, because the header states their
 * lengths, and the checksum goes in last, because it covers everything before it. Creations and
 * undo snapshots take the same path and differ only in info and thumbnail. The scene keeps its
 * poses, but an export renumbers the save IDs that the atoms hold.
 */
#include "designfiles/format/TrophyBinaryExporter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "designfiles/format/DesignFormat.h"
#include "editor/DesignerTags.h"
#include "editor/atoms/AtomChains.h"
#include "editor/atoms/AtomElement.h"
#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "foundation/bytes/HasingFunctions.h"
#include "foundation/text/Text.h"
#include "foundation/time/StopWatch.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::IO {
namespace {

using namespace TarvanicStudios::Features::TypeConverter;
using namespace TarvanicStudios::Orivale::AtomBehaviours;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Features::Profiling::StopWatchTimer::AddTimestamp;
using Bytes = TrophyBinaryExporter::Bytes;

constexpr bool kHostIsLittleEndian = std::endian::native == std::endian::little;

// The vector grows once by the sum of the sizes, then the parts are copied in argument order. No
// part may be a view into `bytes`, because the resize can move its storage.
void Append(Bytes& bytes, const auto&... parts) {
    const std::size_t end = bytes.size();
    bytes.resize(end + (parts.size() + ...));
    std::uint8_t* next = bytes.data() + end;
    ((next = std::copy_n(parts.data(), parts.size(), next)), ...);
}

/// The low eight bits of each.
auto Low(auto... values) {
    return std::array{static_cast<std::uint8_t>(values)...};
}

}  // namespace

TrophyBinaryExporter::TrophyBinaryExporter()
    : m_TypeConverter(kHostIsLittleEndian ? TypeConverterBase(TypeConverterEndianLittle()) : TypeConverterEndianBig()) {
}

bool TrophyBinaryExporter::ExportCreation(Kiln::Transform& root, Bytes& output,
                                          std::span<const std::uint8_t> thumbnail) const {
    return Export(root, output, true, thumbnail);
}

bool TrophyBinaryExporter::ExportUndo(Kiln::Transform& root, Bytes& output) const {
    return Export(root, output, false, {});
}

bool TrophyBinaryExporter::CanExportCreation(const Kiln::Transform& root) {
    return root.ChildCount() > 0;
}

bool TrophyBinaryExporter::Export(Kiln::Transform& root, Bytes& output, bool withInfo,
                                  std::span<const std::uint8_t> thumbnail) const {
    output.clear();
    if (!CanExportCreation(root)) {
        Kiln::Log::Warning("TrophyBinaryExporter: ExportCreation: Attempting to save empty scene");
        return false;
    }
    AddTimestamp("ExportCreation Start");
    int atomCount = 0;
    const Bytes atoms = PopulateCreationUID(root, atomCount);
    AddTimestamp("PopulateCreationUID");
    const Bytes materials = WriteMaterials();
    AddTimestamp("WriteMaterials");
    const Bytes info = withInfo ? WriteInfo() : Bytes();
    if (withInfo) AddTimestamp("WriteInfo");
    const Bytes header = WriteHeader(atomCount, info.size(), thumbnail.size(), materials.size(), atoms.size());
    AddTimestamp("WriteHeader");

    // The hash is computed while its own place at the end still holds zeros, and only then copied
    // over them. TrophyValidation::ValidateCheckSum blanks the same bytes before it hashes, so the
    // two must change together.
    constexpr std::array<std::uint8_t, DesignFormat::kChecksumSize> kBlankChecksum{};
    Append(output, header, info, thumbnail, materials, atoms, kBlankChecksum);
    AddTimestamp("CombineBytes - List to Array");
    std::ranges::copy_backward(TarvanicStudios::Collection::Mathematics::HasingFunctions::ConstructByteHash_MD5(output),
                               output.end());
    AddTimestamp("checkSumBytes");
    AddTimestamp("ExportCreation Complete");
    return true;
}

Bytes TrophyBinaryExporter::PopulateCreationUID(Kiln::Transform& root, int& atomCount) const {
    atomCount = 0;
    if (root.Object().Tag() != DesignerTags::kRootCreation) {
        Kiln::Log::Error("TrophyBinaryExporter: PopulateCreationUID: Passed in Root is not correct");
        return {};
    }
    const Kiln::Vector3 offset = CalculateOffsetToRecenterTrophy(root);
    // One short loop for each hop from transform to record lets the processor fetch many atoms at once.
    const std::vector<Kiln::Transform*> poses = AtomChains::Collect(root);
    std::vector<AtomElement*> atoms;
    atoms.reserve(poses.size());
    for (const Kiln::Transform* pose : std::span(poses).subspan(1)) atoms.push_back(&AtomElement::Of(*pose));
    // All atoms are numbered before the first record is written, so a record can take its parent's
    // ID from the parent itself. IDs are 16 bits wide and 0 stands for the root, which leaves 1 to
    // 65535 for atoms.
    for (AtomElement* atom : atoms) atom->_saveAtomUID = static_cast<std::uint16_t>(++atomCount);

    Bytes section;
    section.reserve(atoms.size() * DesignFormat::kAtomRecordSize);
    for (AtomElement* atom : atoms) {
        const Kiln::Transform& parent = *atom->Transform().Parent();
        atom->_saveParentUID = &parent == &root ? 0 : AtomElement::Of(parent)._saveAtomUID;
        // Positions are local to the parent, so only the root's direct children get the offset and
        // deeper atoms move along with them. Adding it at each level would shift an atom once more
        // for every ancestor.
        WriteAtomHierarchy(section, *atom, &parent == &root ? offset : Kiln::Vector3(0));
    }
    return section;
}

// The field order must match TrophyBinaryImporter::DecodeAtom. One type byte, two IDs of 2 bytes,
// four index bytes and three vectors of 12 bytes make 1 + 4 + 4 + 36 = 45, the size that the
// importer's BytesPerAtom gives for versions 16 and 17.
void TrophyBinaryExporter::WriteAtomHierarchy(Bytes& section, const AtomElement& atom,
                                              const Kiln::Vector3& offset) const {
    const Kiln::Transform& pose = atom.Transform();
    Append(section, Low(atom._atomTypeID), m_TypeConverter.Convert_uShort_To_Bytes(atom._saveAtomUID),
           m_TypeConverter.Convert_uShort_To_Bytes(atom._saveParentUID),
           Low(atom._parentFaceIndex, atom._upIndex, atom._offsetIndex, atom._rotationIndex),
           m_TypeConverter.Convert_Vector3_To_Bytes(pose.LocalPosition() + offset),
           m_TypeConverter.Convert_Vector3_To_Bytes(pose.LocalEulerAngles()),
           m_TypeConverter.Convert_Vector3_To_Bytes(pose.LocalScale()));
}

// Boxes in the atoms' positions, not their full shapes, and leaves the height alone. With atoms at
// x = 0 and x = 8 the box starts as -1 to 1, grows to -1 to 8 and has its centre at 3.5, which is
// rounded down to give an x offset of -3.
Kiln::Vector3 TrophyBinaryExporter::CalculateOffsetToRecenterTrophy(Kiln::Transform& root) {
    if (!CustomSettings::Settings().CenterTrophyOnSave) return {};
    const std::vector<Kiln::Transform*> all = AtomChains::Collect(root);
    // The list includes the root, so fewer than three entries means at most one atom.
    if (all.size() < 3) return {};
    auto box = Kiln::Bounds::FromCenterSize(all[1]->Position(), Kiln::Vector3(2));
    for (const Kiln::Transform* atom : std::span(all).subspan(2)) box.Encapsulate(atom->Position());
    const Kiln::Vector3 offset{-std::floor(box.Center().x), 0, -std::floor(box.Center().z)};
    using TarvanicStudios::Core::Text::Of;
    Kiln::Log::Info("Recenter: {}  {}  {}   {}  {}  {}  {}", Of(box.Center()), Of(box.Size()), Of(offset),
                    root.Object().Name(), all.size(), all[0]->Object().Name(), all[1]->Object().Name());
    return offset;
}

Bytes TrophyBinaryExporter::WriteMaterials() {
    Bytes section;
    Append(section,
           Low(CustomSettings::Settings().CurrentMaterialIndex, CustomSettings::Settings().CurrentEnvironmentIndex));
    return section;
}

Bytes TrophyBinaryExporter::WriteInfo() {
    return Bytes(DesignFormat::kInfoTextSize, '0');  // where older versions identified the device
}

Bytes TrophyBinaryExporter::WriteHeader(int atomCount, std::size_t infoLength, std::size_t thumbnailLength,
                                        std::size_t materialLength, std::size_t atomsLength) const {
    Bytes header = TypeConverterBase::ConvertStringToByteArray(DesignFormat::kIdentifier);
    // The single bytes and the probe come before the atom count, so a reader can settle the byte
    // order before it needs a number that depends on it.
    Append(header, Low(DesignFormat::kVersion, kHostIsLittleEndian, Kiln::Device::Current().kind),
           m_TypeConverter.Convert_Float_To_Bytes(DesignFormat::kByteOrderProbe),
           m_TypeConverter.Convert_uShort_To_Bytes(static_cast<std::uint16_t>(atomCount)));
    // This length leaves out the checksum that Export appends. The importer compares it with the
    // sum of the sections and accepts data that runs on beyond it.
    const std::size_t fileLength =
        DesignFormat::kHeaderSize + infoLength + thumbnailLength + materialLength + atomsLength;
    for (const std::size_t length : {infoLength, thumbnailLength, materialLength, atomsLength, fileLength}) {
        Append(header, m_TypeConverter.Convert_Int_To_Bytes(static_cast<std::int32_t>(length)));
    }
    return header;
}

// The numbers are written even when their effect is off, so the size is fixed: 5 + 5 + 5 + 10 + 6
// + 8 = 39 bytes. Nothing marks where one effect ends, so the order alone tells the fields apart.
Bytes TrophyBinaryExporter::WriteStudioEffects() const {
    const auto& s = CustomSettings::Settings();
    const auto number = [this](float value) { return m_TypeConverter.Convert_Float_To_Bytes(value); };
    Bytes section;
    Append(section, Low(s.IFX_EnvironmentMode), number(s.IFX_EnvironmentLodLevel));
    Append(section, Low(s.IFX_MirrorEnabled), number(s.IFX_MirrorIntensity));
    Append(section, Low(s.IFX_ShadowStrengthEnabled), number(s.IFX_ShadowStrength));
    Append(section, Low(s.IFX_TiltShiftEnabled, s.IFX_TiltShiftModeB), number(s.IFX_TiltShiftBlurArea),
           number(s.IFX_TiltShiftMaxBlurSize));
    Append(section, Low(s.IFX_VignetteEnabled, s.IFX_VignetteIsBlack), number(s.IFX_VignetteAmount));
    Append(section, m_TypeConverter.Convert_Int_To_Bytes(s.IFX_ColourGradingIndex), number(s.IFX_ColourGradingBlend));
    return section;
}

}  // namespace Tarvanic::Orivale::IO
