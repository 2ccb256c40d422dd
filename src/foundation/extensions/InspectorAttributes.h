#pragma once

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

/// Hints that tell an editing tool how to present a field. The running program reads none of them.
namespace TarvanicStudios::Core {

struct PropertyAttribute {};

struct MinMaxSliderFloatAttribute final : PropertyAttribute {
    MinMaxSliderFloatAttribute(float min, float max) : Min(min), Max(max) {}

    /// How many digits to show: the most that either limit has after its point, or in all when it is whole.
    int precision() const { return std::max(DigitCount(Min), DigitCount(Max)); }

    float Min;
    float Max;

private:
    static int DigitCount(float value) {
        // By way of the shortest text for the float, so that 0.1 is not taken for 0.100000001.
        std::string text = fmt::format("{:.9f}", std::stod(fmt::format("{}", value)));
        text.erase(text.find_last_not_of('0') + 1);
        const std::size_t point = text.find('.');
        if (point + 1 < text.size()) return static_cast<int>(text.size() - point - 1);
        return text == "0." || text == "-0." ? 0 : static_cast<int>(point);
    }
};

struct MinMaxSliderIntAttribute final : PropertyAttribute {
    MinMaxSliderIntAttribute(int min, int max) : Min(min), Max(max) {}

    int Min;
    int Max;
};

/// A float that is edited in whole steps.
struct RangeAsIntAttribute final : PropertyAttribute {
    RangeAsIntAttribute(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

struct PropAttributeContextCreateAsset final : PropertyAttribute {};
struct PropAttributeExpandable final : PropertyAttribute {};
struct AttributeSortedEnum final : PropertyAttribute {};

/// An integer that is edited as the flags of an enumeration.
struct PropAttributeEnumBitMask final : PropertyAttribute {
    PropAttributeEnumBitMask(std::type_index type, bool debug) : propType(type), debugMode(debug) {}

    std::type_index propType;
    bool debugMode;
};

enum class HelpBoxMessageType { None, Info, Warning, Error };

struct PropAttributeHelpBox final : PropertyAttribute {
    PropAttributeHelpBox(std::string help, HelpBoxMessageType type) : text(std::move(help)), messageType(type) {}

    std::string text;
    HelpBoxMessageType messageType;
};

struct PropAttributeNonEditableField final : PropertyAttribute {
    explicit PropAttributeNonEditableField(std::string valueFormat) : format(std::move(valueFormat)) {}

    std::string format;
};

enum class UIHintType {
    None = 0,
    Field_InternetProtocol = 0x1000,
    Field_PortNumber = 0x1001,
    Field_FilePathShort = 0x1100,
    Field_FilePathLong = 0x1110,
    ReadOnly = 0x2000,
    IntAsDropdown = 0x3000,
    EnumNumericDropdown = 0x3010,
};

struct AttributeUIHint final : PropertyAttribute {
    explicit AttributeUIHint(UIHintType type, std::vector<std::string> values = {})
        : hintType(type), array(std::move(values)) {}

    UIHintType hintType;
    std::vector<std::string> array;
};

}  // namespace TarvanicStudios::Core
