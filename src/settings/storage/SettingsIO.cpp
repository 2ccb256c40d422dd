/*
 * Converts typed settings values to entries of the engine's preference store and back. The type
 * held in the variant decides the form: `std::visit` hands it to a `Slot`, which joins section and
 * key into one store key and keeps numbers as numbers and the rest as text. When reading, the
 * caller's default supplies both the wanted type and the fallback. Text with several components
 * goes through `ParseTuple`, which logs an error and falls back on bad input, whereas a bad
 * boolean throws.
 */
#include "settings/storage/SettingsIO.h"

#include <array>
#include <tuple>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Features::ApplicationSettings {
namespace {

namespace Preferences = Kiln::Preferences;
namespace Text = Core::Text;

// Looked up by `Value::index()`, so the order must match the alternatives of
// `SettingsIOBase::Value`: a `Color32` has index 5 and finds "Color32". Adding or moving an
// alternative means the same change here.
constexpr std::array kTypeNames{"String", "bool", "int", "float", "Color", "Color32", "Vector3", "Vector4"};

// Reads all components or none: one bad piece gives the whole default, not a mixture. The count
// comes from the sizes, so `Tuple` must consist of nothing but `Number`s; a `Vector3` is 12 bytes
// of 4-byte floats, which makes 3.
template <class Number, class Tuple>
Tuple ParseTuple(std::string_view text, std::string_view section, std::string_view key, const Tuple& defaultValue) {
    const auto fail = [&](const char* reason) {
        Kiln::Log::Error("Read Value Error: StringTo{0}. Failed to convert \"{1}\" to {0}{2}. Section: {3}  Key: {4}",
                         kTypeNames[SettingsIOBase::Value(defaultValue).index()], text, reason, section, key);
        return defaultValue;
    };
    // Keeps what lies between the first parenthesis and the next, so a prefix is ignored and a
    // missing closing one is accepted: "(1, 2, 3" still gives "1, 2, 3". Without any parenthesis
    // nothing is left, and the count below fails.
    const std::size_t open = text.find_first_of("()");
    const std::string_view rest = open == text.npos ? "" : text.substr(open + 1);
    const auto pieces = Text::Split(rest.substr(0, rest.find_first_of("()")), ',');

    std::array<Number, sizeof(Tuple) / sizeof(Number)> numbers{};
    // Too many components are refused here as well, with the same message.
    if (pieces.size() != numbers.size()) return fail(". Not enough Components");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = Text::Parse<Number>(pieces[i]);
        if (!number) return fail(std::is_integral_v<Number> ? " Non Bytes detected" : " Non floats detected");
        numbers[i] = *number;
    }
    return std::apply([](auto... parts) { return Tuple{parts...}; }, numbers);
}

/// One key of the preference store, with the form that each type takes there.
struct Slot {
    // Text has to arrive as `std::string`. A bare literal would convert to `bool` and pick the
    // next overload.
    void Write(const std::string& text) const { Preferences::SetText(Key(), text); }
    void Write(bool on) const { Preferences::SetText(Key(), Text::Of(on)); }
    void Write(int number) const { Preferences::SetInteger(Key(), number); }
    void Write(float number) const { Preferences::SetFloat(Key(), number); }
    // Stored through `Color32`, so a colour keeps only byte precision in the store.
    void Write(const Kiln::Color& color) const { Write(Kiln::Color32::From(color)); }
    void Write(const Kiln::Color32& color) const { Write(Text::Of(color)); }
    template <glm::length_t N>
    void Write(const glm::vec<N, float>& vector) const {
        Write(Text::Of(vector, SettingsIOBase::m_PrecisionDigits));
    }

    std::string Read(const std::string& fallback) const { return Preferences::Text(Key(), fallback); }
    int Read(int fallback) const { return Preferences::Integer(Key(), fallback); }
    float Read(float fallback) const { return Preferences::Float(Key(), fallback); }
    Kiln::Color Read(const Kiln::Color& fallback) const {
        // Testing for the key first returns a missing colour's fallback exactly, without the
        // rounding to bytes.
        return Preferences::Has(Key()) ? Read(Kiln::Color32::From(fallback)).ToColor() : fallback;
    }
    Kiln::Color32 Read(const Kiln::Color32& fallback) const {
        return Parsed(SettingsIOBase::StringToColor32, fallback);
    }
    Kiln::Vector3 Read(const Kiln::Vector3& fallback) const {
        return Parsed(SettingsIOBase::StringToVector3, fallback);
    }
    Kiln::Vector4 Read(const Kiln::Vector4& fallback) const {
        return Parsed(SettingsIOBase::StringToVector4, fallback);
    }
    bool Read(bool fallback) const {
        // The fallback goes in as text, so a missing key parses back to it and cannot throw.
        const std::string text = Preferences::Text(Key(), Text::Of(fallback));
        for (const bool value : {true, false}) {
            if (Text::EqualsIgnoringCase(Text::Trim(text), Text::Of(value))) return value;
        }
        throw IniFileException(fmt::format("Tried to retrieve invalid value type from ini. Tried to convert \"{}\" to "
                                           "bool. For section: {}  Key: {}",
                                           text, section, name),
                               Key());
    }

    // A missing key bypasses the parser, so a setting that was never stored logs no error.
    template <class Tuple>
    Tuple Parsed(auto parse, const Tuple& fallback) const {
        return Preferences::Has(Key()) ? parse(Preferences::Text(Key()), section, name, fallback) : fallback;
    }
    // "USER_SETTINGS" and "Volume" give "USER_SETTINGS_Volume". Changing this form would cut off
    // every value already stored.
    std::string Key() const { return fmt::format("{}_{}", section, name); }

    // Both views borrow the caller's text, so a `Slot` must not outlive the call that makes it.
    std::string_view section;
    std::string_view name;
};

}  // namespace

void SettingsIOBase::WriteValue(std::string_view /*section*/, std::string_view /*key*/, const Value& value) {
    Kiln::Log::Warning("SettingsIO - Not Supported: WriteValue '{}'", kTypeNames[value.index()]);
}

SettingsIOBase::Value SettingsIOBase::ReadValue(std::string_view /*section*/, std::string_view /*key*/,
                                                const Value& defaultValue) {
    Kiln::Log::Warning("SettingsIO - Not Supported: ReadValue '{}'", kTypeNames[defaultValue.index()]);
    return defaultValue;
}

Kiln::Vector3 SettingsIOBase::StringToVector3(std::string_view text, std::string_view section, std::string_view key,
                                              const Kiln::Vector3& defaultValue) {
    return ParseTuple<float>(text, section, key, defaultValue);
}

Kiln::Vector4 SettingsIOBase::StringToVector4(std::string_view text, std::string_view section, std::string_view key,
                                              const Kiln::Vector4& defaultValue) {
    return ParseTuple<float>(text, section, key, defaultValue);
}

Kiln::Color32 SettingsIOBase::StringToColor32(std::string_view text, std::string_view section, std::string_view key,
                                              const Kiln::Color32& defaultValue) {
    return ParseTuple<std::uint8_t>(text, section, key, defaultValue);
}

void SettingsIOPrefStore::WriteValue(std::string_view section, std::string_view key, const Value& value) {
    std::visit([&](const auto& typed) { Slot{section, key}.Write(typed); }, value);
}

SettingsIOBase::Value SettingsIOPrefStore::ReadValue(std::string_view section, std::string_view key,
                                                     const Value& defaultValue) {
    // `std::visit` needs one return type for all alternatives, hence the wrapping in `Value`,
    // which still holds the type of the default.
    return std::visit([&](const auto& typed) { return Value(Slot{section, key}.Read(typed)); }, defaultValue);
}

}  // namespace TarvanicStudios::Features::ApplicationSettings
