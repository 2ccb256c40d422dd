/*
 * Sets an asset's enumeration value from an enumerator's name when running in an editor, and
 * leaves the value as it was on other platforms. The member is defined here rather than in the
 * header, so the instantiations at the end provide it for the enumerations in use.
 */
#include "editor/tools/EnumEventAssets.h"

#include <stdexcept>
#include <type_traits>

#include "designfiles/gallery/GalleryPanel.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "foundation/text/EnumNames.h"

namespace Orivale::EnumEventAssets {

template <class Enum>
void EnumEventAsset<Enum>::AssignDefaultEnum(std::string_view name) {
    const Kiln::PlatformKind platform = Kiln::Device::Current().kind;
    if (platform == Kiln::PlatformKind::MacEditor || platform == Kiln::PlatformKind::WindowsEditor) {
        const auto value = TarvanicStudios::Core::ParseEnum<Enum>(name);
        // Thrown before the assignment, so an unknown name leaves the old value in place.
        if (!value) throw std::invalid_argument(fmt::format("AssignDefaultEnum: No value is named \"{}\"", name));
        m_value = *value;
    } else if (std::is_same_v<EnumEventAsset, EnumEventAsset_ToolFunction>) {
        Kiln::Log::Error(
            "AssignDefaultEnum: Cannot set the Enumeration - invalid outside of editor\nEnumEventAssetRecord: {}",
            Name());
    }
}

// An asset for a further enumeration needs its own line here, or its AssignDefaultEnum will not
// link.
template class EnumEventAsset<TarvanicStudios::Orivale::AtomBehaviours::PlaceDefaultPrimitive::ToolFunction>;
template class EnumEventAsset<Tarvanic::Orivale::Primitives::PlatonicTypes>;
template class EnumEventAsset<Tarvanic::Orivale::Interaction::InputMode>;
template class EnumEventAsset<Tarvanic::Orivale::Gallery::GalleryPanelID>;

}  // namespace Orivale::EnumEventAssets
