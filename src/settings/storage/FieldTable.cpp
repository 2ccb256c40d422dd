/*
 * Gives enumerations of any type one integer view, and turns any bound field into text for
 * listings and storage.
 */
#include "settings/storage/FieldTable.h"

#include <cstring>

#include <fmt/format.h>

#include "engine/core/Redraw.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Features::ApplicationSettings {

// The enumeration's type is unknown here, so its bytes are copied. BindField has checked that it
// is as large as an int.
int EnumField::Get() const {
    int value = 0;
    std::memcpy(&value, address, sizeof value);
    return value;
}

void EnumField::Set(int value) const {
    // Writing the same value again asks for no redraw.
    if (value == Get()) return;
    std::memcpy(address, &value, sizeof value);
    if (need) Kiln::Redraw::Request(*need);
}

// A value outside the table becomes its number: with three names, 1 gives the second name and 7
// gives "7".
std::string EnumField::Name() const {
    const int value = Get();
    return value >= 0 && value < std::ssize(names) ? std::string(names[value]) : std::to_string(value);
}

std::string ToString(const FieldValue& value) {
    // One overload for each alternative of FieldValue; a new alternative needs its own here. A
    // field of an unsupported type gives empty text.
    struct {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const bool* on) const { return Core::Text::Of(*on); }
        std::string operator()(const int* number) const { return fmt::to_string(*number); }
        std::string operator()(const float* number) const { return fmt::to_string(*number); }
        std::string operator()(const std::string* text) const { return *text; }
        std::string operator()(const Kiln::Color* color) const { return "RGBA" + Core::Text::Of(color->Rgba(), 3); }
        std::string operator()(const Kiln::Color32* color) const { return Core::Text::Of(*color); }
        std::string operator()(const Kiln::Vector3* vector) const { return Core::Text::Of(*vector); }
        std::string operator()(const EnumField& choice) const { return choice.Name(); }
        std::string operator()(const std::vector<float>* list) const { return fmt::to_string(fmt::join(*list, ", ")); }
    } constexpr toText;
    return std::visit(toText, value);
}

}  // namespace TarvanicStudios::Features::ApplicationSettings
