#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "editor/interaction/InteractionManager.h"
#include "editor/tools/PlaceDefaultPrimitive.h"

namespace Tarvanic::Orivale::Gallery {
enum class GalleryPanelID;
}

namespace Orivale::EnumEventAssets {

/// A named enumeration value, which a button hands to its handler.
class EnumEventAssetRecord {
public:
    explicit EnumEventAssetRecord(std::string name) : m_Name(std::move(name)) {}
    virtual ~EnumEventAssetRecord() = default;

    const std::string& Name() const { return m_Name; }
    /// For authoring tools: sets the value from an enumerator's name, and throws `std::invalid_argument` for any other
    /// text. In the running app the value is read-only.
    virtual void AssignDefaultEnum(std::string_view name) = 0;

private:
    std::string m_Name;
};

template <class Enum>
class EnumEventAsset final : public EnumEventAssetRecord {
public:
    explicit EnumEventAsset(Enum value = {}, std::string name = {})
        : EnumEventAssetRecord(std::move(name)), m_value(value) {}

    Enum Value() const { return m_value; }
    void AssignDefaultEnum(std::string_view name) override;

private:
    Enum m_value;
};

using EnumEventAsset_ToolFunction =
    EnumEventAsset<TarvanicStudios::Orivale::AtomBehaviours::PlaceDefaultPrimitive::ToolFunction>;
using EnumEventAsset_PlatonicType = EnumEventAsset<Tarvanic::Orivale::Primitives::PlatonicTypes>;
using EnumEventAsset_InputMode = EnumEventAsset<Tarvanic::Orivale::Interaction::InputMode>;
using EnumEventAsset_GalleryPanel = EnumEventAsset<Tarvanic::Orivale::Gallery::GalleryPanelID>;

}  // namespace Orivale::EnumEventAssets
